#pragma once

#include "PictureDecoder.h"

#include <cstddef>
#include <cstdio>
#include <jpeglib.h>

namespace toolkit {

// Whether the picture can be sampled from its raw planes: 4:2:0 YCbCr in
// which no two rows of MCUs in a row go undrawn. Call after jpeg_read_header.
bool rawSamplingFits(const jpeg_decompress_struct& cinfo, const SampledRows& target);

// With raw_data_out set and decompression started: samples the drawn rows,
// giving exactly what libjpeg's own upsampling and colour conversion would,
// and finishes the decompression.
void sampleRaw(jpeg_decompress_struct& cinfo, const SampledRows& target);

} // namespace toolkit
