// JPEG pictures through libjpeg-turbo. libjpeg reports errors by longjmp, so
// the decoding functions below hold no object with a destructor between
// setjmp and the end of decoding; buffers are made by the caller or by
// libjpeg's own memory manager.

#include "FormError.h"
#include "PictureDecoder.h"

#include <cstddef>
#include <cstdio>
#include <jpeglib.h>

#include "JpegBands.h"
#include "JpegIdctShortcut.h"
#include "JpegRawSampling.h"
#include "Workers.h"

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <functional>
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

// Reads the header, giving the picture's size, and then, with a target,
// decodes into it. Picture rows that no drawn row takes are skipped, not
// converted.
bool decode(const unsigned char* data, std::size_t size, const Target* target, int* width, int* height,
            char* message)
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
        sampleRaw(cinfo, *target);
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
    return decode(data, size, &target, &width, &height, message);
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
                &width, &height, message))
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

void decodeBand(Band& band, Pixels& image, const std::vector<int>& columns)
{
    const Target target{image.bits() + band.firstDrawn * image.stride(), image.stride(), image.width(),
                        static_cast<int>(band.rows.size()), columns.data(), band.rows.data()};
    band.ok = decodeInto(reinterpret_cast<const unsigned char*>(band.file.constData()),
                         static_cast<std::size_t>(band.file.size()), target, band.message);
}

} // namespace

Pixels decodeJpegFitted(QByteArrayView file, QSize drawn, const QString& owner, int bands)
{
    const QSize size = jpegSize(file, owner);
    const std::vector<int> columns = sourceIndices(drawn.width(), size.width());
    const std::vector<int> rows = sourceIndices(drawn.height(), size.height());
    Pixels image(drawn, Pixels::Format::Opaque);
    if (image.isNull())
        fail(owner, "there is not enough memory for its drawn size");

    const int count = std::min(bands > 0 ? bands : automaticBands(size), drawn.height());
    const std::optional<JpegBands> layout = count > 1 ? JpegBands::find(file) : std::nullopt;
    if (!layout) {
        char message[JMSG_LENGTH_MAX];
        const Target target{image.bits(), image.stride(), drawn.width(), drawn.height(), columns.data(),
                            rows.data()};
        if (!decodeInto(reinterpret_cast<const unsigned char*>(file.data()), static_cast<std::size_t>(file.size()),
                        target, message))
            fail(owner, message);
        return image;
    }
    std::vector<Band> parts = cutIntoBands(*layout, rows, count);
    std::vector<std::function<void()>> tasks;
    for (Band& part : parts)
        tasks.push_back([&] { decodeBand(part, image, columns); });
    runSideBySide(std::move(tasks));
    for (const Band& band : parts) {
        if (!band.ok)
            fail(owner, band.message);
    }
    return image;
}

} // namespace toolkit
