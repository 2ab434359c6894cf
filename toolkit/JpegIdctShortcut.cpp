// Flat drawings are mostly blocks with no AC coefficient at all, whose
// inverse DCT is one value 64 times. This wraps libjpeg's own IDCT: such a
// block is filled with the value that IDCT gives for its DC coefficient,
// learned from the IDCT itself the first time each DC value occurs, so the
// output stays exactly what libjpeg alone would give.

#include "JpegIdctShortcut.h"

#include <jpegint.h>  // the IDCT method table, which a caller may wrap

#include <cstdint>
#include <cstring>

namespace toolkit {

namespace {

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

} // namespace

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

} // namespace toolkit
