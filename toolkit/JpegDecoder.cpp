// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// JPEG pictures through libjpeg-turbo's public interface. libjpeg reports
// errors by longjmp, so decode() below holds no object with a destructor
// between setjmp and the end of decoding; buffers are made by the caller or
// by libjpeg's own memory manager.

#include "DecodeAhead.h"
#include "FormError.h"
#include "PictureDecoder.h"

#include <cstddef>
#include <cstdio>
#include <jpeglib.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <csetjmp>
#include <cstring>
#include <future>
#include <thread>
#include <vector>

namespace toolkit {

namespace {

struct ErrorManager {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void onError(j_common_ptr cinfo)
{
    auto* errors = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, errors->message);
    std::longjmp(errors->jump, 1);
}

// A warning means corrupt or truncated data that libjpeg would paper over
// (grey rows for a cut-off file); the picture is refused instead.
void onMessage(j_common_ptr cinfo, int level)
{
    if (level < 0)
        onError(cinfo);
}

// Where the sampled rows go: drawn row y takes picture row rows[y], drawn
// column x picture column columns[x]. A band fills drawn rows [first, last),
// and row 0 of the picture it decodes is picture row `offset`. A copy of the
// picture's own size is decoded straight into it.
struct Target {
    uchar* out;
    qsizetype stride;
    int width;
    int height;
    const int* columns;
    const int* rows;
    int first;
    int last;
    int offset;
    bool inPlace;
};

// Whether jpeg_skip_scanlines comes to the very pixels that reading every row
// gives; skipping is only a speed-up. libjpeg-turbo upsamples the colour a
// row group (max_v_samp_factor rows) at a time, and unless it upsamples from
// the rows above and below, a skip within a row of MCUs moves on by whole
// groups as if the current one had been handed out to its end: begun part-way
// through a group, it hands out the rest of that group as the rows after the
// skip. So it is exact where a group is one row, and where the colour is
// upsampled smoothly from the rows above and below (the 2:1 vertical
// upsampling of 4:2:0 and 4:4:0), which it reads rather than skips within a
// row of MCUs; that only for groups of two rows, as with four (luma 1x4 over
// colour 1x2) it lands on other rows and can go round for ever. Every other
// sampling reads its rows: luma 3x2, 1x3, 2x3, 1x4 or 2x4 over colour 1x1,
// grey sampled 1x2 or 2x2, and 4:2:0 four pixels wide or less, whose colour,
// two samples wide, is upsampled by repeating rows. The program's own
// pictures, 4:2:0 and 4:4:4, skip.
bool skipsExactly(const jpeg_decompress_struct& cinfo)
{
    if (cinfo.max_v_samp_factor == 1)
        return true;
    if (cinfo.max_v_samp_factor != 2 || !cinfo.do_fancy_upsampling)
        return false;
    bool smoothly = false;  // some component upsampled from the rows above and below
    for (int c = 0; c < cinfo.num_components; ++c) {
        const jpeg_component_info& component = cinfo.comp_info[c];
        const bool fullWidth = component.h_samp_factor == cinfo.max_h_samp_factor;
        if (fullWidth && component.v_samp_factor == 2)
            continue;  // full size: nothing to upsample
        // The library upsamples a half-height component smoothly when it is
        // full width or half width and more than two samples wide; any other
        // is upsampled some other way.
        const bool halfWidth = 2 * component.h_samp_factor == cinfo.max_h_samp_factor
            && component.downsampled_width > 2;
        if (component.v_samp_factor != 1 || !(fullWidth || halfWidth))
            return false;
        smoothly = true;
    }
    return smoothly;
}

// How the rows not drawn are passed: skipped where that is exact, else read
// into a row of the picture's width and dropped.
struct Passing {
    bool skips;
    JSAMPARRAY scratch;
};

void pass(jpeg_decompress_struct& cinfo, const Passing& passing, JDIMENSION rows)
{
    if (passing.skips) {
        jpeg_skip_scanlines(&cinfo, rows);
        return;
    }
    for (JDIMENSION i = 0; i < rows; ++i)
        jpeg_read_scanlines(&cinfo, passing.scratch, 1);
}

// The band's rows of a copy of the picture's own size: each row decoded
// straight into its place in the copy (RGB888 rows are libjpeg's RGB rows),
// with no row buffer and no column lookup.
void decodeInPlace(jpeg_decompress_struct& cinfo, const Target& t, const Passing& passing)
{
    constexpr JDIMENSION kBatch = 16;  // a row of MCUs at most, which libjpeg hands at once
    JSAMPROW rows[kBatch];
    const auto first = static_cast<JDIMENSION>(t.first - t.offset);
    const auto last = static_cast<JDIMENSION>(t.last - t.offset);
    // The rows above the band's own are another band's: read, they go to the
    // scratch row, never into the copy.
    if (first > 0)
        pass(cinfo, passing, first);
    while (cinfo.output_scanline < last) {
        const JDIMENSION at = cinfo.output_scanline;
        const JDIMENSION count = std::min(kBatch, last - at);
        for (JDIMENSION i = 0; i < count; ++i)
            rows[i] = t.out + static_cast<qsizetype>(t.offset + at + i) * t.stride;
        jpeg_read_scanlines(&cinfo, rows, count);
    }
}

void sample(jpeg_decompress_struct& cinfo, const Target& t)
{
    JSAMPARRAY buffer = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                                   cinfo.output_width * 3, 1);
    const Passing passing{skipsExactly(cinfo), buffer};
    if (t.inPlace) {
        decodeInPlace(cinfo, t, passing);
    } else {
        for (int y = t.first; y < t.last; ++y) {
            uchar* target = t.out + y * t.stride;
            const auto wanted = static_cast<JDIMENSION>(t.rows[y] - t.offset);
            if (wanted < cinfo.output_scanline) {  // the same picture row again: copy the drawn one
                std::memcpy(target, t.out + (y - 1) * t.stride, static_cast<std::size_t>(t.width) * 3);
                continue;
            }
            if (wanted > cinfo.output_scanline)
                pass(cinfo, passing, wanted - cinfo.output_scanline);
            jpeg_read_scanlines(&cinfo, buffer, 1);
            const uchar* source = buffer[0];
            for (int x = 0; x < t.width; ++x)
                std::memcpy(target + 3 * x, source + 3 * t.columns[x], 3);
        }
    }
    // The rest is decoded too, so that a picture cut short or corrupt anywhere
    // is refused. Skipping entropy-decodes every row it passes, but a skip
    // that reaches the very end would stop reading instead: the last row is
    // read. A picture that cannot skip exactly reads them all, since a skip
    // that goes astray may also end its reading early or late.
    if (cinfo.output_scanline + 1 < cinfo.output_height)
        pass(cinfo, passing, cinfo.output_height - 1 - cinfo.output_scanline);
    if (cinfo.output_scanline < cinfo.output_height)
        jpeg_read_scanlines(&cinfo, buffer, 1);
    jpeg_finish_decompress(&cinfo);
}

// What the header says of how the picture is coded, for cutting it into bands.
struct Header {
    int width = 0;
    int height = 0;
    bool sequentialHuffman = false;
    bool interleavedColour = false;  // three components, all in the one scan
    int mcuWidth = 0;
    int mcuHeight = 0;
    int restartInterval = 0;  // MCUs between restart markers; 0 for none
};

// Reads the header and then, with a target made for its size, decodes into
// it. False, with the message, on an error.
bool decode(QByteArrayView file, const Target* target, Header* header, char* message)
{
    jpeg_decompress_struct cinfo;
    ErrorManager errors;
    cinfo.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = onError;
    errors.manager.emit_message = onMessage;
    errors.message[0] = '\0';
    if (setjmp(errors.jump)) {
        std::strcpy(message, errors.message);
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(file.data()), static_cast<unsigned long>(file.size()));
    jpeg_read_header(&cinfo, TRUE);
    header->width = static_cast<int>(cinfo.image_width);
    header->height = static_cast<int>(cinfo.image_height);
    header->sequentialHuffman = !cinfo.progressive_mode && !cinfo.arith_code;
    header->interleavedColour = cinfo.num_components == 3 && cinfo.comps_in_scan == 3;
    header->mcuWidth = 8 * cinfo.max_h_samp_factor;
    header->mcuHeight = 8 * cinfo.max_v_samp_factor;
    header->restartInterval = static_cast<int>(cinfo.restart_interval);
    if (target) {
        cinfo.out_color_space = JCS_EXT_RGB;
        jpeg_start_decompress(&cinfo);
        sample(cinfo, *target);
    }
    jpeg_destroy_decompress(&cinfo);
    return true;
}

// A sequential picture with a restart marker after every few rows of MCUs
// decodes as bands side by side: each band is a picture of its own, the
// header with the band's height and the band's restart segments renumbered
// from 0, since after a restart marker nothing depends on what came before
// it (the DC predictions start again at 0). A band also holds the row of
// MCUs above and below its own, which libjpeg's upsampling of the colour
// reads at the band's edges: its own rows come out exactly as from the
// whole picture. Pictures coded any other way decode as one band.
//
// Bytes a restart segment holds beyond its codes are not always reported
// where they are: libjpeg adds them up and warns at the next marker it has
// to look for, which may be many segments later. A band other than the last
// therefore ends in a restart marker before its end, which libjpeg passes
// over looking for the end and so reports what it has added up; the last
// band ends as the picture does. A band that is refused hands the verdict to
// the decode of the whole picture, which then refuses it or not, as bytes
// reported no later in the picture may not be reported at all.
struct Band {
    std::vector<uchar> file;
    int offset = 0;  // the picture row that is the band's row 0
    int first = 0;   // the picture rows that are the band's own
    int last = 0;
};

QByteArrayView view(const std::vector<uchar>& file)
{
    return {reinterpret_cast<const char*>(file.data()), static_cast<qsizetype>(file.size())};
}

// Fewer rows of MCUs a band would not pay for its thread and the rows it
// decodes twice.
constexpr int kSegmentsPerBand = 8;

// A picture of fewer pixels decodes as one band, on its own worker: the
// tank's largest rendering (0.58 megapixels) and the background's at the
// window's own size (0.67) each take a few milliseconds so, done long before
// the window needs them, and their bands' threads only competed with the
// main thread.
constexpr qint64 kLeastPixelsForBands = 1'000'000;

// Where each restart segment's coded data lies: from just after the SOS
// segment or a restart marker to the next marker. Empty unless the scan is
// restart segments numbered in order and then the end of the picture.
struct Segments {
    qsizetype sofHeight = 0;  // where the frame header's height is written
    qsizetype scanData = 0;   // the first byte after the SOS segment
    std::vector<qsizetype> begins;
    std::vector<qsizetype> ends;
};

int byteAt(QByteArrayView file, qsizetype at)
{
    return static_cast<uchar>(file[at]);
}

Segments segmentsOf(QByteArrayView file)
{
    Segments s;
    const qsizetype size = file.size();
    qsizetype at = 2;  // after SOI, which the header's reading checked
    for (;;) {  // the header's markers, up to the SOS segment
        if (at + 4 > size || byteAt(file, at) != 0xFF)
            return {};
        const int marker = byteAt(file, at + 1);
        const qsizetype length = byteAt(file, at + 2) << 8 | byteAt(file, at + 3);
        if (length < 2)
            return {};
        if (marker == 0xC0 || marker == 0xC1)
            s.sofHeight = at + 5;
        else if (marker != 0xC4 && marker != 0xDA && marker != 0xDB && marker != 0xDD && marker != 0xFE
                 && (marker < 0xE0 || marker > 0xEF))
            return {};  // another kind of frame or segment: the picture decodes whole
        at += 2 + length;
        if (marker == 0xDA)
            break;
    }
    if (s.sofHeight == 0 || at > size)
        return {};
    s.scanData = at;
    s.begins.push_back(at);
    while (at + 1 < size) {
        if (byteAt(file, at) != 0xFF) {
            ++at;
            continue;
        }
        const int next = byteAt(file, at + 1);
        if (next == 0x00) {  // a stuffed data byte
            at += 2;
            continue;
        }
        s.ends.push_back(at);
        if (next == 0xD9)
            return s;
        if (next != 0xD0 + static_cast<int>((s.ends.size() - 1) % 8))
            return {};  // out of order, fill bytes or another marker: the picture decodes whole
        at += 2;
        s.begins.push_back(at);
    }
    return {};
}

std::vector<Band> bandsOf(QByteArrayView file, const Header& header, int wanted)
{
    if (wanted <= 1 || !header.sequentialHuffman || !header.interleavedColour || header.restartInterval <= 0)
        return {};
    const int mcusPerRow = (header.width + header.mcuWidth - 1) / header.mcuWidth;
    const int mcuRows = (header.height + header.mcuHeight - 1) / header.mcuHeight;
    if (header.restartInterval % mcusPerRow != 0)
        return {};
    const int rowsPerSegment = header.restartInterval / mcusPerRow;
    const int segmentCount = (mcuRows + rowsPerSegment - 1) / rowsPerSegment;
    const int bandCount = std::min(wanted, segmentCount / kSegmentsPerBand);
    if (bandCount <= 1)
        return {};
    const Segments segments = segmentsOf(file);
    if (static_cast<int>(segments.begins.size()) != segmentCount)
        return {};
    const int segmentRows = rowsPerSegment * header.mcuHeight;
    std::vector<Band> bands(static_cast<std::size_t>(bandCount));
    for (int b = 0; b < bandCount; ++b) {
        const int firstOwn = segmentCount * b / bandCount;
        const int lastOwn = segmentCount * (b + 1) / bandCount;
        const int firstHeld = std::max(0, firstOwn - 1);
        const int lastHeld = std::min(segmentCount, lastOwn + 1);
        Band& band = bands[static_cast<std::size_t>(b)];
        band.offset = firstHeld * segmentRows;
        band.first = firstOwn * segmentRows;
        band.last = std::min(header.height, lastOwn * segmentRows);
        const int height = std::min(header.height, lastHeld * segmentRows) - band.offset;
        std::vector<uchar>& out = band.file;
        const auto* bytes = reinterpret_cast<const uchar*>(file.data());
        out.assign(bytes, bytes + segments.scanData);
        out[static_cast<std::size_t>(segments.sofHeight)] = static_cast<uchar>(height >> 8);
        out[static_cast<std::size_t>(segments.sofHeight + 1)] = static_cast<uchar>(height);
        for (int i = firstHeld; i < lastHeld; ++i) {
            if (i > firstHeld)
                out.insert(out.end(), {0xFF, static_cast<uchar>(0xD0 + (i - firstHeld - 1) % 8)});
            out.insert(out.end(), bytes + segments.begins[static_cast<std::size_t>(i)],
                       bytes + segments.ends[static_cast<std::size_t>(i)]);
        }
        if (b + 1 < bandCount)
            out.insert(out.end(), {0xFF, 0xD0, 0xFF, 0xD9});
        else  // the picture's own end, and whatever follows it
            out.insert(out.end(), bytes + segments.ends.back(), bytes + file.size());
    }
    return bands;
}

[[noreturn]] void fail(const QString& owner, const char* message)
{
    throw FormError(QString("The JPEG picture of %1 cannot be decoded: %2.")
                        .arg(owner, QString::fromLocal8Bit(message)).toStdString());
}

Header readHeader(QByteArrayView file, const QString& owner)
{
    Header header;
    char message[JMSG_LENGTH_MAX];
    if (!decode(file, nullptr, &header, message))
        fail(owner, message);
    const QByteArray tooLarge = pictureSizeProblem(header.width, header.height);
    if (!tooLarge.isEmpty())
        fail(owner, tooLarge.constData());
    return header;
}

// One band's decode into its rows of the copy; its error message, if any,
// into `message`.
bool decodeBand(QByteArrayView file, Target target, char* message)
{
    Header header;
    return decode(file, &target, &header, message);
}

std::atomic<int> g_decodedWholeAfterABand = 0;

} // namespace

int jpegsDecodedWholeAfterABand()
{
    return g_decodedWholeAfterABand.load();
}

QSize jpegSize(QByteArrayView file, const QString& owner)
{
    const Header header = readHeader(file, owner);
    return {header.width, header.height};
}

int jpegBandsWanted(QSize picture)
{
    if constexpr (kPlatformThreading == Threading::MainThread)
        return 1;
    if (static_cast<qint64>(picture.width()) * picture.height() < kLeastPixelsForBands)
        return 1;
    // More threads than processors would take them from the main thread
    // while it builds the window (under real-time scheduling, for as long as
    // a band runs): the fonts it loads meanwhile came 3 to 4 ms later with
    // a band on every processor.
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()) - 2);
}

QImage decodeJpegFitted(QByteArrayView file, QSize drawn, const QString& owner, int bands)
{
    const Header header = readHeader(file, owner);
    const std::vector<int> columns = sourceIndices(drawn.width(), header.width);
    const std::vector<int> rows = sourceIndices(drawn.height(), header.height);
    QImage image(drawn, QImage::Format_RGB888);
    if (image.isNull())
        fail(owner, "there is not enough memory for its drawn size");
    const Target whole{image.bits(), image.bytesPerLine(), drawn.width(), drawn.height(), columns.data(), rows.data(),
                       0, drawn.height(), 0, drawn == QSize(header.width, header.height)};
    const std::vector<Band> cut = bandsOf(file, header, bands > 0 ? bands : jpegBandsWanted({header.width, header.height}));
    char message[JMSG_LENGTH_MAX];
    if (cut.empty()) {
        if (!decodeBand(file, whole, message))
            fail(owner, message);
        return image;
    }
    // Band b fills the drawn rows that take their pixels from its own rows;
    // the first band is decoded here, the others on threads beside it.
    const auto firstDrawnFrom = [&](int pictureRow) {
        return static_cast<int>(std::lower_bound(rows.begin(), rows.end(), pictureRow) - rows.begin());
    };
    std::vector<Target> targets(cut.size(), whole);
    for (std::size_t b = 0; b < cut.size(); ++b) {
        targets[b].first = firstDrawnFrom(cut[b].first);
        targets[b].last = firstDrawnFrom(cut[b].last);
        targets[b].offset = cut[b].offset;
    }
    std::vector<std::array<char, JMSG_LENGTH_MAX>> messages(cut.size());
    std::vector<std::future<bool>> others;
    for (std::size_t b = 1; b < cut.size(); ++b) {
        auto job = [&, b] { return decodeBand(view(cut[b].file), targets[b], messages[b].data()); };
        others.push_back(decodeAhead(Threading::Worker, job));
    }
    std::vector<bool> decoded(cut.size());
    decoded[0] = decodeBand(view(cut[0].file), targets[0], messages[0].data());
    for (std::size_t b = 1; b < cut.size(); ++b)
        decoded[b] = others[b - 1].get();
    if (std::find(decoded.begin(), decoded.end(), false) != decoded.end()) {
        ++g_decodedWholeAfterABand;
        if (!decodeBand(file, whole, message))
            fail(owner, message);
    }
    return image;
}

} // namespace toolkit
