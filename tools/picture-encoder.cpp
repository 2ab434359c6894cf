// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Encodes a picture rendered from its SVG source in the stored form the
// window's description carries.
//
//   picture-encoder jpeg DPI IN.png OUT   baseline JPEG, JFIF 1.01, 4:2:0, on white
//   picture-encoder grey IN.png OUT       8-bit palette PNG of the greys it uses
//   picture-encoder rgba IN.png OUT       8-bit RGBA PNG, only IHDR, IDAT and IEND
//   picture-encoder ico IN.png OUT.ico    an icon of one 256-pixel-or-larger PNG image
//   picture-encoder value CLASS IN OUT    wraps an encoded file as a stored picture value:
//                                         class-name length, class name, 4-byte
//                                         little-endian byte count, the file
//
// The same input always gives the same bytes.

#include <cstddef>
#include <cstdio>
#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Rgba {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // 4 bytes a pixel, straight (not premultiplied) alpha
};

[[noreturn]] void fail(const std::string& message)
{
    throw std::runtime_error(message);
}

Rgba readPng(const std::string& path)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        fail("cannot read " + path + ": " + image.message);
    image.format = PNG_FORMAT_RGBA;
    Rgba out{static_cast<int>(image.width), static_cast<int>(image.height), {}};
    out.pixels.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr))
        fail("cannot decode " + path + ": " + image.message);
    return out;
}

std::uint8_t overWhite(std::uint8_t channel, std::uint8_t alpha)
{
    return static_cast<std::uint8_t>((channel * alpha + 255 * (255 - alpha) + 127) / 255);
}

// Colour at the resolution of light (4:4:4), where a picture is drawn at its
// own size and a colour's edge must not bleed a pixel into its neighbour;
// else at half of it each way (4:2:0).
enum class Chroma { Half, Full };

std::vector<std::uint8_t> encodeJpeg(const Rgba& picture, int dpi, Chroma chroma = Chroma::Half)
{
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr jerr{};
    cinfo.err = jpeg_std_error(&jerr);  // exits the tool with libjpeg's message on error
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(picture.width);
    cinfo.image_height = static_cast<JDIMENSION>(picture.height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);  // baseline, JFIF 1.01, YCbCr with luma 2 x 2 and chroma 1 x 1
    jpeg_set_quality(&cinfo, 92, TRUE);
    if (chroma == Chroma::Full) {
        cinfo.comp_info[0].h_samp_factor = 1;
        cinfo.comp_info[0].v_samp_factor = 1;
    }
    cinfo.optimize_coding = TRUE;  // still baseline: only the Huffman tables are fitted
    // A restart at every row of MCUs lets a decoder cut the picture into bands
    // that decode side by side; it costs a few bytes a row.
    cinfo.restart_in_rows = 1;
    cinfo.density_unit = 1;        // dots per inch
    cinfo.X_density = static_cast<UINT16>(dpi);
    cinfo.Y_density = static_cast<UINT16>(dpi);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<std::uint8_t> row(static_cast<std::size_t>(picture.width) * 3);
    while (cinfo.next_scanline < cinfo.image_height) {
        const std::uint8_t* in = &picture.pixels[std::size_t(cinfo.next_scanline) * picture.width * 4];
        for (int x = 0; x < picture.width; ++x)
            for (int c = 0; c < 3; ++c)
                row[std::size_t(x) * 3 + c] = overWhite(in[x * 4 + c], in[x * 4 + 3]);
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    std::vector<std::uint8_t> out(buffer, buffer + size);
    jpeg_destroy_compress(&cinfo);
    std::free(buffer);
    return out;
}

void appendPng(png_structp png, png_bytep data, png_size_t length)
{
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// Writes rows of `channels` bytes a pixel; a palette when given.
std::vector<std::uint8_t> encodePng(int width, int height, int colorType,
                                    const std::vector<std::uint8_t>& rows, int channels,
                                    const std::vector<png_color>& palette)
{
    std::vector<std::uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        fail("libpng could not encode the picture");
    }
    png_set_write_fn(png, &out, appendPng, nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, colorType,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (!palette.empty())
        png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    png_set_compression_level(png, 9);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y)
        png_write_row(png, &rows[std::size_t(y) * width * channels]);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

std::vector<std::uint8_t> encodeGreyPalette(const Rgba& picture)
{
    // Every pixel becomes the grey of its luminance over white; the palette
    // holds just the greys that occur, darkest first.
    std::vector<std::uint8_t> greys(std::size_t(picture.width) * picture.height);
    for (std::size_t i = 0; i < greys.size(); ++i) {
        const std::uint8_t* p = &picture.pixels[i * 4];
        const int r = overWhite(p[0], p[3]), g = overWhite(p[1], p[3]), b = overWhite(p[2], p[3]);
        greys[i] = static_cast<std::uint8_t>((r * 299 + g * 587 + b * 114 + 500) / 1000);
    }
    std::map<std::uint8_t, std::uint8_t> index;
    for (std::uint8_t g : greys)
        index[g] = 0;
    std::vector<png_color> palette;
    for (auto& [grey, i] : index) {
        i = static_cast<std::uint8_t>(palette.size());
        palette.push_back({grey, grey, grey});
    }
    for (std::uint8_t& g : greys)
        g = index[g];
    return encodePng(picture.width, picture.height, PNG_COLOR_TYPE_PALETTE, greys, 1, palette);
}

std::vector<std::uint8_t> readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        fail("cannot open " + path);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        fail("cannot write " + path);
}

std::vector<std::uint8_t> storedValue(const std::string& className, const std::vector<std::uint8_t>& file)
{
    if (className != "TJpegImage" && className != "TPortableNetworkGraphic")
        fail("unknown picture class " + className);
    std::vector<std::uint8_t> out;
    out.push_back(static_cast<std::uint8_t>(className.size()));
    out.insert(out.end(), className.begin(), className.end());
    const auto n = static_cast<std::uint32_t>(file.size());
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>(n >> shift));
    out.insert(out.end(), file.begin(), file.end());
    return out;
}

void putLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// An icon directory with one entry: width and height bytes 0 (256 or more),
// no colour count, one plane, 32 bits a pixel, the PNG right after the directory.
std::vector<std::uint8_t> iconOf(const std::vector<std::uint8_t>& png)
{
    std::vector<std::uint8_t> out;
    putLittleEndian(out, 0, 2);  // reserved
    putLittleEndian(out, 1, 2);  // an icon
    putLittleEndian(out, 1, 2);  // one image
    out.insert(out.end(), {0, 0, 0, 0});
    putLittleEndian(out, 1, 2);   // planes
    putLittleEndian(out, 32, 2);  // bits a pixel
    putLittleEndian(out, static_cast<std::uint32_t>(png.size()), 4);
    putLittleEndian(out, 6 + 16, 4);
    out.insert(out.end(), png.begin(), png.end());
    return out;
}

int usage()
{
    std::fprintf(stderr, "usage: picture-encoder jpeg DPI IN.png OUT | jpeg-full-colour DPI IN.png OUT | grey IN.png OUT | rgba IN.png OUT"
                         " | ico IN.png OUT.ico | value CLASS IN OUT\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        const std::string mode = argc > 1 ? argv[1] : "";
        if (mode == "jpeg" && argc == 5) {
            writeFile(argv[4], encodeJpeg(readPng(argv[3]), std::atoi(argv[2])));
        } else if (mode == "jpeg-full-colour" && argc == 5) {
            writeFile(argv[4], encodeJpeg(readPng(argv[3]), std::atoi(argv[2]), Chroma::Full));
        } else if (mode == "grey" && argc == 4) {
            writeFile(argv[3], encodeGreyPalette(readPng(argv[2])));
        } else if (mode == "rgba" && argc == 4) {
            const Rgba p = readPng(argv[2]);
            writeFile(argv[3], encodePng(p.width, p.height, PNG_COLOR_TYPE_RGB_ALPHA, p.pixels, 4, {}));
        } else if (mode == "ico" && argc == 4) {
            writeFile(argv[3], iconOf(readFile(argv[2])));
        } else if (mode == "value" && argc == 5) {
            writeFile(argv[4], storedValue(argv[2], readFile(argv[3])));
        } else {
            return usage();
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "picture-encoder: %s\n", error.what());
        return 1;
    }
    return 0;
}
