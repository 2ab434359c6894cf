// SPDX-FileCopyrightText: 2026 The Gotario developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The plain way to decode a JPEG with libjpeg: every scanline, in order, then
// jpeg_finish_decompress. libjpeg reports errors by longjmp, so the function
// that calls setjmp holds no object with a destructor; the pixels are
// allocated by its caller.

#include "PictureLimits.h"
#include "ReferencePicture.h"

#include <cstddef>
#include <cstdio>
#include <jpeglib.h>

#include <csetjmp>
#include <cstring>

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "BGRX rows read as 0xAARRGGBB only on little-endian machines");

namespace fuzz {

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

// Reads the header into `size` and then, given `out`, the whole picture.
// False, with libjpeg's message, on an error or a warning.
bool decode(QByteArrayView file, QSize* size, quint32* out, char* message)
{
    jpeg_decompress_struct cinfo;
    Errors errors;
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

} // namespace

ReferencePicture decodeJpegReference(QByteArrayView file)
{
    ReferencePicture picture;
    char message[JMSG_LENGTH_MAX];
    QSize size;
    if (!decode(file, &size, nullptr, message)) {
        picture.why = message;
        return picture;
    }
    picture.size = size;
    switch (classify(size)) {
    case SizeClass::BeyondLimit:
        picture.why = beyondLimit(size);
        return picture;
    case SizeClass::Skipped:
        picture.outcome = ReferencePicture::Outcome::Skipped;
        return picture;
    case SizeClass::Compared:
        break;
    }
    picture.pixels.resize(std::size_t(size.width()) * std::size_t(size.height()));
    if (!decode(file, &size, picture.pixels.data(), message)) {
        picture.pixels.clear();
        picture.why = message;
        return picture;
    }
    // The X byte is no part of the colour: RGB32 pixels carry 0xFF there.
    for (quint32& pixel : picture.pixels)
        pixel |= 0xFF000000u;
    picture.outcome = ReferencePicture::Outcome::Accepted;
    return picture;
}

} // namespace fuzz
