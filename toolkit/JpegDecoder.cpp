// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// JPEG pictures through libjpeg-turbo's public interface. libjpeg reports
// errors by longjmp, so decode() below holds no object with a destructor
// between setjmp and the end of decoding; buffers are made by the caller or
// by libjpeg's own memory manager.

#include "FormError.h"
#include "PictureDecoder.h"

#include <cstddef>
#include <cstdio>
#include <jpeglib.h>

#include <algorithm>
#include <csetjmp>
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

// Where the sampled rows go: drawn row y takes picture row rows[y], drawn
// column x picture column columns[x].
struct Target {
    uchar* out;
    qsizetype stride;
    int width;
    int height;
    const int* columns;
    const int* rows;
};

// A copy of the picture's own size: each row decoded straight into its
// place in the copy (libjpeg-turbo fills the X bytes of BGRX with 0xFF), with
// no row buffer, no column lookup and no skipping.
void decodeInPlace(jpeg_decompress_struct& cinfo, const Target& t)
{
    constexpr JDIMENSION kBatch = 16;  // a row of MCUs at most, which libjpeg hands at once
    JSAMPROW rows[kBatch];
    while (cinfo.output_scanline < cinfo.output_height) {
        const JDIMENSION first = cinfo.output_scanline;
        const JDIMENSION count = std::min(kBatch, cinfo.output_height - first);
        for (JDIMENSION i = 0; i < count; ++i)
            rows[i] = t.out + static_cast<qsizetype>(first + i) * t.stride;
        jpeg_read_scanlines(&cinfo, rows, count);
    }
    jpeg_finish_decompress(&cinfo);
}

void sample(jpeg_decompress_struct& cinfo, const Target& t)
{
    if (static_cast<JDIMENSION>(t.width) == cinfo.output_width
        && static_cast<JDIMENSION>(t.height) == cinfo.output_height) {
        decodeInPlace(cinfo, t);
        return;
    }
    JSAMPARRAY buffer = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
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
        const auto* source = reinterpret_cast<const quint32*>(buffer[0]);
        for (int x = 0; x < t.width; ++x)
            target[x] = source[t.columns[x]] | 0xFF000000u;
    }
    // The rest is decoded too, so that a picture cut short or corrupt anywhere
    // is refused. Skipping entropy-decodes every row it passes, but a skip
    // that reaches the very end would stop reading instead: the last row is
    // read.
    if (cinfo.output_scanline + 1 < cinfo.output_height)
        jpeg_skip_scanlines(&cinfo, cinfo.output_height - 1 - cinfo.output_scanline);
    if (cinfo.output_scanline < cinfo.output_height)
        jpeg_read_scanlines(&cinfo, buffer, 1);
    jpeg_finish_decompress(&cinfo);
}

// Reads the header, giving the picture's size, and then, with a target made
// for that size, decodes into it. False, with the message, on an error.
bool decode(QByteArrayView file, const Target* target, int* width, int* height, char* message)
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
    *width = static_cast<int>(cinfo.image_width);
    *height = static_cast<int>(cinfo.image_height);
    if (target) {
        cinfo.out_color_space = JCS_EXT_BGRX;
        jpeg_start_decompress(&cinfo);
        sample(cinfo, *target);
    }
    jpeg_destroy_decompress(&cinfo);
    return true;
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
    if (!decode(file, nullptr, &width, &height, message))
        fail(owner, message);
    const QByteArray tooLarge = pictureSizeProblem(width, height);
    if (!tooLarge.isEmpty())
        fail(owner, tooLarge.constData());
    return {width, height};
}

QImage decodeJpegFitted(QByteArrayView file, QSize drawn, const QString& owner)
{
    const QSize size = jpegSize(file, owner);
    const std::vector<int> columns = sourceIndices(drawn.width(), size.width());
    const std::vector<int> rows = sourceIndices(drawn.height(), size.height());
    QImage image(drawn, QImage::Format_RGB32);
    if (image.isNull())
        fail(owner, "there is not enough memory for its drawn size");
    const Target target{image.bits(), image.bytesPerLine(), drawn.width(), drawn.height(), columns.data(), rows.data()};
    int width = 0, height = 0;
    char message[JMSG_LENGTH_MAX];
    if (!decode(file, &target, &width, &height, message))
        fail(owner, message);
    return image;
}

} // namespace toolkit
