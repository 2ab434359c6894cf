// JPEG pictures through libjpeg-turbo. libjpeg reports errors by longjmp, so
// the decoding functions below hold no object with a destructor between
// setjmp and the end of decoding; buffers are made by the caller or by
// libjpeg's own memory manager.

#include "FormError.h"
#include "PictureDecoder.h"

#include <cstddef>
#include <cstdio>
#include <jpeglib.h>
#include <jpegint.h>  // the IDCT method table, which a caller may wrap

#include "JpegBands.h"

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <future>
#include <thread>
#include <vector>
#include <cstdio>
#include <cstring>

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "BGRX rows are 32-bit RGB pixels only on little-endian machines");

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

using Target = SampledRows;

// Flat drawings are mostly blocks with no AC coefficient at all, whose
// inverse DCT is one value 64 times. This wraps libjpeg's own IDCT: such a
// block is filled with the value that IDCT gives for its DC coefficient,
// learned from the IDCT itself the first time each DC value occurs, so the
// output stays exactly what libjpeg alone would give.
constexpr int kDcValues = 4096;  // quantized DC coefficients of 8-bit JPEG: -2048..2047
constexpr short kUnknown = -1;
constexpr short kNotConstant = -2;

struct DcShortcut {
    inverse_DCT_method_ptr original[MAX_COMPONENTS];
    short value[MAX_COMPONENTS][kDcValues];
};

bool acAllZero(const JCOEF* block)
{
    std::uint64_t any = 0;
    std::memcpy(&any, block, sizeof any);
    any &= ~std::uint64_t(0xFFFF);  // all but the DC coefficient
    for (int i = 4; i < DCTSIZE2; i += 4) {
        std::uint64_t four = 0;
        std::memcpy(&four, block + i, sizeof four);
        any |= four;
    }
    return any == 0;
}

// What the wrapped IDCT gives for a block of DC coefficient `dc` alone, or
// kNotConstant should it give more than one value.
short learnDcValue(j_decompress_ptr cinfo, jpeg_component_info* component, inverse_DCT_method_ptr idct, JCOEF dc)
{
    alignas(32) JCOEF block[DCTSIZE2] = {};
    block[0] = dc;
    JSAMPLE pixels[DCTSIZE][DCTSIZE];
    JSAMPROW rows[DCTSIZE];
    for (int r = 0; r < DCTSIZE; ++r)
        rows[r] = pixels[r];
    idct(cinfo, component, block, rows, 0);
    for (int r = 0; r < DCTSIZE; ++r)
        for (int c = 0; c < DCTSIZE; ++c)
            if (pixels[r][c] != pixels[0][0])
                return kNotConstant;
    return pixels[0][0];
}

void idctWithDcShortcut(j_decompress_ptr cinfo, jpeg_component_info* component, JCOEFPTR block, JSAMPARRAY output,
                        JDIMENSION column)
{
    auto* shortcut = static_cast<DcShortcut*>(cinfo->client_data);
    const int ci = component->component_index;
    const int dc = block[0];
    if (acAllZero(block) && dc >= -kDcValues / 2 && dc < kDcValues / 2) {
        short& known = shortcut->value[ci][dc + kDcValues / 2];
        if (known == kUnknown)
            known = learnDcValue(cinfo, component, shortcut->original[ci], block[0]);
        if (known != kNotConstant) {
            const std::uint64_t eight = 0x0101010101010101ULL * static_cast<unsigned char>(known);
            for (int r = 0; r < DCTSIZE; ++r)
                std::memcpy(output[r] + column, &eight, sizeof eight);
            return;
        }
    }
    shortcut->original[ci](cinfo, component, block, output, column);
}

// After jpeg_start_decompress, when the IDCT methods of the pass are chosen.
void installDcShortcut(jpeg_decompress_struct& cinfo)
{
    if (cinfo.min_DCT_scaled_size != DCTSIZE)
        return;  // a scaled IDCT fills smaller blocks
    auto* shortcut = static_cast<DcShortcut*>(
        (*cinfo.mem->alloc_small)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE, sizeof(DcShortcut)));
    std::memset(shortcut->value, 0xFF, sizeof shortcut->value);  // every entry kUnknown
    for (int ci = 0; ci < cinfo.num_components; ++ci) {
        shortcut->original[ci] = cinfo.idct->inverse_DCT[ci];
        cinfo.idct->inverse_DCT[ci] = idctWithDcShortcut;
    }
    cinfo.client_data = shortcut;
}

void sample(jpeg_decompress_struct& cinfo, const Target& t)
{
    JSAMPARRAY buffer = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                                   cinfo.output_width * 4, 1);
    JSAMPARRAY hot = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                                cinfo.output_width * 4, 1);
    for (int y = 0; y < t.height; ++y) {
        auto* target = reinterpret_cast<quint32*>(t.out + y * t.stride);
        const auto wanted = static_cast<JDIMENSION>(t.rows[y]);
        if (wanted < cinfo.output_scanline) {  // the same picture row again: copy the drawn one
            std::memcpy(target, t.out + (y - 1) * t.stride, static_cast<std::size_t>(t.width) * 4);
            continue;
        }
        if (wanted > cinfo.output_scanline)
            jpeg_skip_scanlines(&cinfo, wanted - cinfo.output_scanline);
        jpeg_read_scanlines(&cinfo, buffer, 1);
        // A straight copy first: the gather below then reads a row that is
        // surely in cache, whatever stores the colour conversion used.
        std::memcpy(hot[0], buffer[0], cinfo.output_width * 4);
        const auto* source = reinterpret_cast<const quint32*>(hot[0]);
        for (int x = 0; x < t.width; ++x)
            target[x] = source[t.columns[x]] | 0xFF000000u;
    }
    // The rest is read too, so that a picture cut short anywhere is refused.
    if (cinfo.output_scanline < cinfo.output_height)
        jpeg_skip_scanlines(&cinfo, cinfo.output_height - cinfo.output_scanline);
    jpeg_finish_decompress(&cinfo);
}

// YCbCr to RGB exactly as libjpeg's colour converter computes it (its tables,
// 16 fraction bits, rounding), for the few pixels that are drawn.
struct YccTables {
    int crR[256];
    int cbB[256];
    long crG[256];
    long cbG[256];
};

void buildYccTables(YccTables& t)
{
    constexpr int kBits = 16;
    constexpr long kHalf = 1L << (kBits - 1);
    auto fix = [](double x) { return static_cast<long>(x * (1L << kBits) + 0.5); };
    for (int i = 0; i < 256; ++i) {
        const long x = i - 128;
        t.crR[i] = static_cast<int>((fix(1.40200) * x + kHalf) >> kBits);
        t.cbB[i] = static_cast<int>((fix(1.77200) * x + kHalf) >> kBits);
        t.crG[i] = -fix(0.71414) * x;
        t.cbG[i] = -fix(0.34414) * x + kHalf;
    }
}

quint32 bgrx(const YccTables& t, int y, int cb, int cr)
{
    const int r = std::clamp(y + t.crR[cr], 0, 255);
    const int g = std::clamp(y + static_cast<int>((t.cbG[cb] + t.crG[cr]) >> 16), 0, 255);
    const int b = std::clamp(y + t.cbB[cb], 0, 255);
    return 0xFF000000u | (quint32(r) << 16) | (quint32(g) << 8) | quint32(b);
}

// libjpeg's h2v2 "fancy" (triangle) upsampling at one output column: the
// chroma sample under it and its horizontal neighbour, each first mixed 3:1
// with the row above (even rows) or below (odd rows), then mixed 3:1 with
// each other; the first and last columns take their own sample alone.
struct ChromaTap {
    int luma;        // the picture column
    int here;        // its chroma sample
    int other;       // the neighbouring sample it is mixed with
    int weightHere;  // 3, or 4 at the picture's edges
    int weightOther; // 1, or 0 at the edges
    int round;       // 8 for even columns, 7 for odd ones
};

ChromaTap tapFor(int column, int chromaWidth)
{
    const int j = column >> 1;
    if ((column & 1) == 0)
        return j == 0 ? ChromaTap{column, j, j, 4, 0, 8} : ChromaTap{column, j, j - 1, 3, 1, 8};
    return j == chromaWidth - 1 ? ChromaTap{column, j, j, 4, 0, 7} : ChromaTap{column, j, j + 1, 3, 1, 7};
}

int fancyChroma(const JSAMPLE* near, const JSAMPLE* far, const ChromaTap& tap)
{
    const int here = near[tap.here] * 3 + far[tap.here];
    const int other = near[tap.other] * 3 + far[tap.other];
    return (here * tap.weightHere + other * tap.weightOther + tap.round) >> 4;
}

// Whether the picture can be sampled from its raw planes: 4:2:0 YCbCr in
// which no two rows of MCUs in a row go undrawn (a band's row of context is
// one); with sparser rows, skipping them whole costs less.
bool rawSamplingFits(const jpeg_decompress_struct& cinfo, const Target& t)
{
    const jpeg_component_info* c = cinfo.comp_info;
    if (cinfo.num_components != 3 || cinfo.jpeg_color_space != JCS_YCbCr || cinfo.max_v_samp_factor != 2
        || cinfo.max_h_samp_factor != 2 || c[0].h_samp_factor != 2 || c[0].v_samp_factor != 2
        || c[1].h_samp_factor != 1 || c[1].v_samp_factor != 1 || c[2].h_samp_factor != 1
        || c[2].v_samp_factor != 1 || cinfo.image_width < 3)
        return false;
    int previous = -1;
    for (int y = 0; y < t.height; ++y) {
        if (t.rows[y] / 16 > previous + 2)
            return false;
        previous = t.rows[y] / 16;
    }
    return previous + 2 >= static_cast<int>((cinfo.image_height - 1) / 16);
}

// One row of MCUs as raw planes: 16 rows of luma, 8 of each chroma.
struct Planes {
    JSAMPARRAY y;
    JSAMPARRAY cb;
    JSAMPARRAY cr;
};

Planes allocatePlanes(jpeg_decompress_struct& cinfo)
{
    auto rows = [&](int component, int count) {
        return (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                          cinfo.comp_info[component].width_in_blocks * DCTSIZE, count);
    };
    return {rows(0, 16), rows(1, 8), rows(2, 8)};
}

void readPlanes(jpeg_decompress_struct& cinfo, Planes& planes)
{
    JSAMPARRAY components[] = {planes.y, planes.cb, planes.cr};
    jpeg_read_raw_data(&cinfo, components, 16);
}

// Samples drawn rows from the raw planes, reading one row of MCUs ahead
// because the chroma of a row's last output rows comes from the next one.
// Output equals libjpeg's own upsampling and colour conversion.
void sampleRaw(jpeg_decompress_struct& cinfo, const Target& t, YccTables& tables)
{
    buildYccTables(tables);
    const int chromaWidth = static_cast<int>(cinfo.comp_info[1].downsampled_width);
    const int chromaHeight = static_cast<int>(cinfo.comp_info[1].downsampled_height);
    const int mcuRows = static_cast<int>((cinfo.image_height + 15) / 16);
    Planes current = allocatePlanes(cinfo);
    Planes next = allocatePlanes(cinfo);
    // The last chroma rows of the previous row of MCUs, for the first output row.
    JSAMPARRAY above = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                                  cinfo.comp_info[1].width_in_blocks * DCTSIZE, 2);
    auto* taps = static_cast<ChromaTap*>((*cinfo.mem->alloc_small)(
        reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE, sizeof(ChromaTap) * static_cast<std::size_t>(t.width)));
    for (int x = 0; x < t.width; ++x)
        taps[x] = tapFor(t.columns[x], chromaWidth);
    readPlanes(cinfo, current);
    int y = 0;
    for (int mcu = 0; mcu < mcuRows; ++mcu) {
        if (mcu + 1 < mcuRows)
            readPlanes(cinfo, next);
        const int first = 8 * mcu;  // the chroma row at the top of this row of MCUs
        auto chromaRow = [&](JSAMPARRAY Planes::*plane, int row, int component) -> const JSAMPLE* {
            row = std::clamp(row, 0, chromaHeight - 1);
            if (row < first)
                return above[component];
            if (row >= first + 8)
                return (next.*plane)[row - first - 8];
            return (current.*plane)[row - first];
        };
        for (; y < t.height && t.rows[y] / 16 == mcu; ++y) {
            const int row = t.rows[y];
            const int chroma = row >> 1;
            const int farRow = (row & 1) == 0 ? chroma - 1 : chroma + 1;
            const JSAMPLE* luma = current.y[row - 16 * mcu];
            const JSAMPLE* cbNear = chromaRow(&Planes::cb, chroma, 0);
            const JSAMPLE* cbFar = chromaRow(&Planes::cb, farRow, 0);
            const JSAMPLE* crNear = chromaRow(&Planes::cr, chroma, 1);
            const JSAMPLE* crFar = chromaRow(&Planes::cr, farRow, 1);
            auto* target = reinterpret_cast<quint32*>(t.out + y * t.stride);
            for (int x = 0; x < t.width; ++x) {
                const ChromaTap& tap = taps[x];
                target[x] = bgrx(tables, luma[tap.luma], fancyChroma(cbNear, cbFar, tap), fancyChroma(crNear, crFar, tap));
            }
        }
        std::memcpy(above[0], current.cb[7], static_cast<std::size_t>(chromaWidth));
        std::memcpy(above[1], current.cr[7], static_cast<std::size_t>(chromaWidth));
        std::swap(current, next);
    }
    jpeg_finish_decompress(&cinfo);
}

// Reads the header, giving the picture's size, and then, with a target,
// decodes into it. Picture rows that no drawn row takes are skipped, not
// converted.
bool decode(const unsigned char* data, std::size_t size, const Target* target, YccTables* tables, int* width,
            int* height, char* message)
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
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
    jpeg_read_header(&cinfo, TRUE);
    *width = static_cast<int>(cinfo.image_width);
    *height = static_cast<int>(cinfo.image_height);
    if (target && rawSamplingFits(cinfo, *target)) {
        cinfo.raw_data_out = TRUE;
        jpeg_start_decompress(&cinfo);
        installDcShortcut(cinfo);
        sampleRaw(cinfo, *target, *tables);
    } else if (target) {
        cinfo.out_color_space = JCS_EXT_BGRX;
        jpeg_start_decompress(&cinfo);
        installDcShortcut(cinfo);
        sample(cinfo, *target);
    }
    jpeg_destroy_decompress(&cinfo);
    return true;
}

bool decodeInto(const unsigned char* data, std::size_t size, const Target& target, char* message)
{
    int width = 0, height = 0;
    YccTables tables;
    return decode(data, size, &target, &tables, &width, &height, message);
}

[[noreturn]] void fail(const QString& owner, const char* message)
{
    throw FormError(QString("The JPEG picture of %1 cannot be decoded: %2.")
                        .arg(owner, QString::fromLocal8Bit(message)).toStdString());
}

} // namespace

QSize jpegSize(QByteArrayView file, const QString& owner)
{
    int width = 0, height = 0;
    char message[JMSG_LENGTH_MAX];
    if (!decode(reinterpret_cast<const unsigned char*>(file.data()), static_cast<std::size_t>(file.size()), nullptr,
                nullptr, &width, &height, message))
        fail(owner, message);
    return {width, height};
}

namespace {

// A picture worth cutting up: below this many pixels a thread costs more than it saves.
constexpr qint64 kBandedPixels = 4'000'000;

int automaticBands(QSize size)
{
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return qint64(size.width()) * size.height() >= kBandedPixels ? std::clamp(cores, 1, 4) : 1;
}

// One band: its stand-alone JPEG, the drawn rows it fills and the picture
// rows, counted from the band's top, that they take.
struct Band {
    QByteArray file;
    int firstDrawn = 0;
    std::vector<int> rows;
    bool ok = false;
    char message[JMSG_LENGTH_MAX] = {};
};

std::vector<Band> cutIntoBands(const JpegBands& layout, const std::vector<int>& rows, int count)
{
    const int drawnHeight = static_cast<int>(rows.size());
    const int mcuHeight = layout.mcuHeight();
    // Cuts where the scan's bytes, not the rows, are shared evenly: a sky of
    // plain white decodes far faster than a house.
    std::vector<int> cuts{0};
    for (int i = 1; i < count; ++i) {
        const int firstPictureRow = layout.rowAtShareOfScan(double(i) / count) * mcuHeight;
        const int y = static_cast<int>(std::lower_bound(rows.begin(), rows.end(), firstPictureRow) - rows.begin());
        cuts.push_back(std::clamp(y, cuts.back() + 1, drawnHeight - (count - i)));
    }
    cuts.push_back(drawnHeight);
    std::vector<Band> bands(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const int y0 = cuts[static_cast<std::size_t>(i)];
        const int y1 = cuts[static_cast<std::size_t>(i) + 1];
        // One row of MCUs beyond each cut, so that the chroma of the rows next
        // to it is interpolated from its true neighbours.
        const int first = i == 0 ? 0 : std::max(0, rows[y0] / mcuHeight - 1);
        const int last = i == count - 1 ? layout.mcuRows() : std::min(layout.mcuRows(), rows[y1 - 1] / mcuHeight + 2);
        Band& band = bands[static_cast<std::size_t>(i)];
        band.file = layout.band(first, last);
        band.firstDrawn = y0;
        for (int y = y0; y < y1; ++y)
            band.rows.push_back(rows[y] - first * mcuHeight);
    }
    return bands;
}

void decodeBand(Band& band, QImage& image, const std::vector<int>& columns)
{
    const Target target{image.bits() + band.firstDrawn * image.bytesPerLine(), image.bytesPerLine(), image.width(),
                        static_cast<int>(band.rows.size()), columns.data(), band.rows.data()};
    band.ok = decodeInto(reinterpret_cast<const unsigned char*>(band.file.constData()),
                         static_cast<std::size_t>(band.file.size()), target, band.message);
}

} // namespace

QImage decodeJpegFitted(QByteArrayView file, QSize drawn, const QString& owner, int bands)
{
    const QSize size = jpegSize(file, owner);
    const std::vector<int> columns = sourceIndices(drawn.width(), size.width());
    const std::vector<int> rows = sourceIndices(drawn.height(), size.height());
    QImage image(drawn, QImage::Format_RGB32);
    if (image.isNull())
        fail(owner, "there is not enough memory for its drawn size");

    const int count = std::min(bands > 0 ? bands : automaticBands(size), drawn.height());
    const std::optional<JpegBands> layout = count > 1 ? JpegBands::find(file) : std::nullopt;
    if (!layout) {
        char message[JMSG_LENGTH_MAX];
        const Target target{image.bits(), image.bytesPerLine(), drawn.width(), drawn.height(), columns.data(),
                            rows.data()};
        if (!decodeInto(reinterpret_cast<const unsigned char*>(file.data()), static_cast<std::size_t>(file.size()),
                        target, message))
            fail(owner, message);
        return image;
    }
    std::vector<Band> parts = cutIntoBands(*layout, rows, count);
    std::vector<std::future<void>> others;
    for (std::size_t i = 1; i < parts.size(); ++i)
        others.push_back(std::async(std::launch::async, [&, i] { decodeBand(parts[i], image, columns); }));
    decodeBand(parts[0], image, columns);
    for (auto& other : others)
        other.wait();
    for (const Band& band : parts) {
        if (!band.ok)
            fail(owner, band.message);
    }
    return image;
}

} // namespace toolkit
