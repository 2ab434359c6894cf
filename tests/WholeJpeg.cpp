// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WholeJpeg.h"

#include <cstddef>
#include <cstdio>
#include <jpeglib.h>

#include <csetjmp>

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "BGRX rows read as 0xXXRRGGBB only on little-endian machines");

namespace {

struct Errors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void onError(j_common_ptr cinfo)
{
    auto* errors = reinterpret_cast<Errors*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, errors->message);
    std::longjmp(errors->jump, 1);
}

void onMessage(j_common_ptr cinfo, int level)
{
    if (level < 0)  // a warning
        onError(cinfo);
}

} // namespace

// libjpeg reports errors by longjmp, so no object with a destructor lives
// here between setjmp and the end of decoding; the pixels are the caller's.
bool decodeWholeJpeg(QByteArrayView file, QSize* size, quint32* out, std::string* message)
{
    jpeg_decompress_struct cinfo;
    Errors errors;
    cinfo.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = onError;
    errors.manager.emit_message = onMessage;
    errors.message[0] = '\0';
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&cinfo);
        *message = errors.message;
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(file.data()), static_cast<unsigned long>(file.size()));
    jpeg_read_header(&cinfo, TRUE);
    *size = QSize(static_cast<int>(cinfo.image_width), static_cast<int>(cinfo.image_height));
    if (out) {
        cinfo.out_color_space = JCS_EXT_BGRX;
        jpeg_start_decompress(&cinfo);
        while (cinfo.output_scanline < cinfo.output_height) {
            JSAMPROW row = reinterpret_cast<JSAMPROW>(out + std::size_t(cinfo.output_scanline) * cinfo.output_width);
            jpeg_read_scanlines(&cinfo, &row, 1);
        }
        jpeg_finish_decompress(&cinfo);
    }
    jpeg_destroy_decompress(&cinfo);
    return true;
}

QImage wholeJpegImage(QByteArrayView file)
{
    QSize size;
    std::string message;
    if (!decodeWholeJpeg(file, &size, nullptr, &message))
        return {};
    // RGB32 rows are exactly width pixels long, one after the other.
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull() || !decodeWholeJpeg(file, &size, reinterpret_cast<quint32*>(image.bits()), &message))
        return {};
    return image;
}
