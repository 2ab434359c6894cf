#pragma once

#include <cstddef>
#include <cstdio>
#include <jpeglib.h>

namespace toolkit {

// Wraps the IDCT methods libjpeg chose for the pass so that blocks without
// AC coefficients are filled without transforming them; the output is
// unchanged. Call right after jpeg_start_decompress.
void installDcShortcut(jpeg_decompress_struct& cinfo);

} // namespace toolkit
