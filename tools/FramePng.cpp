#include "FramePng.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

namespace {

struct Output {
    std::FILE* file;
    char message[256];
};

void onError(png_structp png, png_const_charp text)
{
    auto* out = static_cast<Output*>(png_get_error_ptr(png));
    std::strncpy(out->message, text, sizeof out->message - 1);
    png_longjmp(png, 1);
}

// Plain C from here: libpng leaves by longjmp.
bool writeRows(Output* out, const unsigned char* bits, qsizetype stride, int width, int height)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, out, onError, nullptr);
    if (!png)
        return false;
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, out->file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 1);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_write_info(png, info);
    // The rows are 32-bit pixels as Qt holds them: blue, green, red, then a
    // byte the file does not store.
    png_set_bgr(png);
    png_set_filler(png, 0, PNG_FILLER_AFTER);
    for (int y = 0; y < height; ++y)
        png_write_row(png, bits + y * stride);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

QString writeFramePng(const QImage& frame, const QString& path)
{
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "32-bit pixels are blue first only on little-endian machines");
    // An opaque frame: premultiplied or not, its colour bytes are the same.
    const QImage rgb = frame.format() == QImage::Format_RGB32 || frame.format() == QImage::Format_ARGB32_Premultiplied
        ? frame
        : frame.convertToFormat(QImage::Format_RGB32);
    Output out{std::fopen(QFile::encodeName(path).constData(), "wb"), {}};
    if (!out.file)
        return QString("cannot open %1 for writing: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
    const bool written = writeRows(&out, rgb.constBits(), rgb.bytesPerLine(), rgb.width(), rgb.height());
    const bool closed = std::fclose(out.file) == 0;
    if (!written)
        return QString("cannot write %1: %2").arg(path, QString::fromLocal8Bit(out.message));
    if (!closed)
        return QString("cannot write %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
    return {};
}
