// Sampling 4:2:0 JPEG pictures from their raw planes: libjpeg decodes the
// blocks, and its upsampling and colour conversion are done here, with its
// own arithmetic, at the drawn pixels only. Runs inside the decoder's setjmp
// frame, so it holds no object with a destructor; its buffers come from
// libjpeg's memory manager.

#include "JpegRawSampling.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace toolkit {

namespace {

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

} // namespace

// Whether the picture can be sampled from its raw planes: 4:2:0 YCbCr in
// which no two rows of MCUs in a row go undrawn (a band's row of context is
// one); with sparser rows, skipping them whole costs less.
bool rawSamplingFits(const jpeg_decompress_struct& cinfo, const SampledRows& t)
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

// Samples drawn rows from the raw planes, reading one row of MCUs ahead
// because the chroma of a row's last output rows comes from the next one.
// Output equals libjpeg's own upsampling and colour conversion.
void sampleRaw(jpeg_decompress_struct& cinfo, const SampledRows& t)
{
    auto& tables = *static_cast<YccTables*>(
        (*cinfo.mem->alloc_small)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE, sizeof(YccTables)));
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
            // Flat drawings repeat the same colour along a row: its conversion
            // is kept for the next pixel.
            int lastY = -1, lastCb = -1, lastCr = -1;
            quint32 lastPixel = 0;
            for (int x = 0; x < t.width; ++x) {
                const ChromaTap& tap = taps[x];
                const int y = luma[tap.luma];
                const int cb = fancyChroma(cbNear, cbFar, tap);
                const int cr = fancyChroma(crNear, crFar, tap);
                if (y != lastY || cb != lastCb || cr != lastCr) {
                    lastPixel = bgrx(tables, y, cb, cr);
                    lastY = y;
                    lastCb = cb;
                    lastCr = cr;
                }
                target[x] = lastPixel;
            }
        }
        std::memcpy(above[0], current.cb[7], static_cast<std::size_t>(chromaWidth));
        std::memcpy(above[1], current.cr[7], static_cast<std::size_t>(chromaWidth));
        std::swap(current, next);
    }
    jpeg_finish_decompress(&cinfo);
}

} // namespace toolkit
