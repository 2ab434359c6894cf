// SPDX-FileCopyrightText: 2026 The Gotario developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The plain way to decode a PNG with libpng: png_read_info, the
// transformations to 8-bit BGRA, png_read_image, png_read_end. libpng
// reports errors by longjmp, so the function that calls setjmp holds no
// object with a destructor; the pixels and row pointers are allocated by its
// caller.

#include "PictureLimits.h"
#include "ReferencePicture.h"

#include <png.h>

#include <csetjmp>
#include <cstring>

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "BGRA rows read as 0xAARRGGBB only on little-endian machines");

namespace fuzz {

namespace {

constexpr std::size_t kMessageSize = 256;

struct Source {
    const unsigned char* data;
    std::size_t size;
    std::size_t offset;
    char message[kMessageSize];
};

void onError(png_structp png, png_const_charp text)
{
    auto* source = static_cast<Source*>(png_get_error_ptr(png));
    std::strncpy(source->message, text, kMessageSize - 1);
    source->message[kMessageSize - 1] = '\0';
    png_longjmp(png, 1);
}

// libpng goes on after a warning (a damaged ancillary chunk, say), and so
// does the reference: only its errors refuse a picture.
void onWarning(png_structp, png_const_charp) {}

void readBytes(png_structp png, png_bytep out, png_size_t length)
{
    auto* source = static_cast<Source*>(png_get_io_ptr(png));
    if (length > source->size - source->offset)
        png_error(png, "the file ends early");
    std::memcpy(out, source->data + source->offset, length);
    source->offset += length;
}

// Reads the header into `size` and then, given `rows` (one pointer for each
// picture row, 4 bytes a pixel), the whole picture. False, with libpng's
// message, on an error.
bool decode(QByteArrayView file, QSize* size, unsigned char** rows, char* message)
{
    Source source{reinterpret_cast<const unsigned char*>(file.data()), static_cast<std::size_t>(file.size()), 0, {}};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, onError, onWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        std::strcpy(message, "libpng could not start");
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        std::strcpy(message, source.message);
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    png_set_read_fn(png, &source, readBytes);
    // The pixels depend on no ancillary chunk but tRNS: the others are
    // skipped unread. Read as libpng reads them by default, one that declares
    // a length of gigabytes is allocated whole before it is found cut short.
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_read_info(png, info);
    *size = QSize(static_cast<int>(png_get_image_width(png, info)), static_cast<int>(png_get_image_height(png, info)));
    if (rows) {
        png_set_expand(png);
        png_set_strip_16(png);
        png_set_gray_to_rgb(png);
        png_set_bgr(png);
        png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
        png_set_interlace_handling(png);
        png_read_update_info(png, info);
        if (png_get_rowbytes(png, info) != std::size_t(size->width()) * 4)
            png_error(png, "the transformations did not give 4 bytes a pixel");
        png_read_image(png, rows);
        png_read_end(png, info);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

} // namespace

ReferencePicture decodePngReference(QByteArrayView file)
{
    ReferencePicture picture;
    char message[kMessageSize];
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
    std::vector<unsigned char*> rows(std::size_t(size.height()));
    for (std::size_t y = 0; y < rows.size(); ++y)
        rows[y] = reinterpret_cast<unsigned char*>(picture.pixels.data() + y * std::size_t(size.width()));
    if (!decode(file, &size, rows.data(), message)) {
        picture.pixels.clear();
        picture.why = message;
        return picture;
    }
    picture.outcome = ReferencePicture::Outcome::Accepted;
    return picture;
}

} // namespace fuzz
