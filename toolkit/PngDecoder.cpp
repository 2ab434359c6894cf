// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// PNG pictures through libpng. libpng reports errors by longjmp, so the
// decoding functions below hold no object with a destructor between setjmp
// and the end of decoding; buffers are made by the caller.

#include "FormError.h"
#include "PictureDecoder.h"

#include <png.h>

#include <csetjmp>
#include <cstring>

namespace toolkit {

namespace {

constexpr std::size_t kMessageSize = 256;

struct Reader {
    const unsigned char* data;
    std::size_t size;
    std::size_t offset;
    char message[kMessageSize];
};

void onError(png_structp png, png_const_charp text)
{
    auto* reader = static_cast<Reader*>(png_get_error_ptr(png));
    std::strncpy(reader->message, text, kMessageSize - 1);
    reader->message[kMessageSize - 1] = '\0';
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

void readBytes(png_structp png, png_bytep out, png_size_t length)
{
    auto* reader = static_cast<Reader*>(png_get_io_ptr(png));
    if (length > reader->size - reader->offset)
        png_error(png, "the file ends before its IEND chunk");
    std::memcpy(out, reader->data + reader->offset, length);
    reader->offset += length;
}

struct Header {
    int width;
    int height;
    bool interlaced;
};

// Reads up to the image data; then sets the transformations that give
// 32-bit BGRA rows from any PNG colour type and depth. A picture larger than
// a form takes is refused here, before anything is allocated for it.
void begin(png_structp png, png_infop info, Header* header)
{
    png_set_read_fn(png, png_get_error_ptr(png), readBytes);
    // No ancillary chunk changes a pixel drawn here, and one may declare
    // gigabytes of text: all are skipped unread but the transparency.
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_read_info(png, info);
    header->width = static_cast<int>(png_get_image_width(png, info));
    header->height = static_cast<int>(png_get_image_height(png, info));
    header->interlaced = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
    // The message is copied out first: png_error jumps over every destructor.
    auto* reader = static_cast<Reader*>(png_get_error_ptr(png));
    bool tooLarge = false;
    {
        const QByteArray problem = pictureSizeProblem(header->width, header->height);
        if (!problem.isEmpty()) {
            std::strncpy(reader->message, problem.constData(), kMessageSize - 1);
            reader->message[kMessageSize - 1] = '\0';
            tooLarge = true;
        }
    }
    if (tooLarge)
        png_longjmp(png, 1);
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_bgr(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
}

// The sampled rows: drawn row y from picture row rows[y], drawn column x
// from picture column columns[x]; and the buffers libpng reads into: `row`
// holds one picture row; an interlaced picture needs `whole`, the full
// picture, since its rows arrive in passes.
struct Target {
    uchar* out;
    qsizetype stride;
    int width;
    int height;
    const int* columns;
    const int* rows;
    unsigned char* row;
    unsigned char* whole;
};

void sample(png_structp png, png_infop info, const Header& header, const Target& t)
{
    const std::size_t rowBytes = static_cast<std::size_t>(header.width) * 4;
    if (header.interlaced) {
        for (int pass = png_set_interlace_handling(png); pass > 0; --pass)
            for (int y = 0; y < header.height; ++y)
                png_read_row(png, t.whole + y * rowBytes, nullptr);
    }
    int next = 0;  // the next picture row libpng gives, when not interlaced
    for (int y = 0; y < t.height; ++y) {
        const unsigned char* source = nullptr;
        if (header.interlaced) {
            source = t.whole + t.rows[y] * rowBytes;
        } else {
            while (next <= t.rows[y]) {
                png_read_row(png, t.row, nullptr);
                ++next;
            }
            source = t.row;
        }
        auto* target = reinterpret_cast<quint32*>(t.out + y * t.stride);
        const auto* pixels = reinterpret_cast<const quint32*>(source);
        for (int x = 0; x < t.width; ++x)
            target[x] = pixels[t.columns[x]];
    }
    while (!header.interlaced && next < header.height) {
        png_read_row(png, t.row, nullptr);
        ++next;
    }
    // Into the info struct, not null: with null, libpng only checks the
    // chunks' CRCs after the image data and lets an unknown critical chunk
    // pass, which a full read refuses.
    png_read_end(png, info);
}

// Reads the header and then, with a target, decodes into it.
bool decode(Reader* reader, Header* header, const Target* target)
{
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, reader, onError, onWarning);
    if (!png) {
        std::strcpy(reader->message, "libpng could not start");
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return false;
    }
    begin(png, info, header);
    if (target)
        sample(png, info, *header, *target);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
}

[[noreturn]] void fail(const QString& owner, const char* message)
{
    throw FormError(QString("The PNG picture of %1 cannot be decoded: %2.")
                        .arg(owner, QString::fromLocal8Bit(message)).toStdString());
}

Reader readerOf(QByteArrayView file)
{
    Reader reader{reinterpret_cast<const unsigned char*>(file.data()), static_cast<std::size_t>(file.size()), 0, {}};
    return reader;
}

} // namespace

QSize pngSize(QByteArrayView file, const QString& owner)
{
    Reader reader = readerOf(file);
    Header header{};
    if (!decode(&reader, &header, nullptr))
        fail(owner, reader.message);
    return {header.width, header.height};
}

QImage decodePngFitted(QByteArrayView file, QSize drawn, const QString& owner)
{
    Reader reader = readerOf(file);
    Header header{};
    if (!decode(&reader, &header, nullptr))
        fail(owner, reader.message);
    const std::vector<int> columns = sourceIndices(drawn.width(), header.width);
    const std::vector<int> rows = sourceIndices(drawn.height(), header.height);
    std::vector<unsigned char> row(static_cast<std::size_t>(header.width) * 4);
    std::vector<unsigned char> whole;
    if (header.interlaced)
        whole.resize(row.size() * static_cast<std::size_t>(header.height));
    QImage image(drawn, QImage::Format_ARGB32);
    if (image.isNull())
        fail(owner, "there is not enough memory for its drawn size");
    reader = readerOf(file);
    const Target target{image.bits(), image.bytesPerLine(), drawn.width(), drawn.height(), columns.data(), rows.data(),
                        row.data(), whole.data()};
    if (!decode(&reader, &header, &target))
        fail(owner, reader.message);
    return image;
}

} // namespace toolkit
