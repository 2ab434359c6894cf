// SPDX-FileCopyrightText: 2026 The Gotario developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer harness: the input is a PNG file, stored as a
// TPortableNetworkGraphic and decoded by the toolkit at several drawn sizes,
// each checked against libpng's own decode of the same bytes. The chunks'
// CRCs are set right first, so that the fuzzer's changes reach past them.

#include "CompareDecoders.h"
#include "PngChecksums.h"
#include "ReferencePicture.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray file = fuzz::withChunkChecksums(
        QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    fuzz::compareWithReference("TPortableNetworkGraphic", file, fuzz::decodePngReference(file),
                               QImage::Format_ARGB32);
    return 0;
}
