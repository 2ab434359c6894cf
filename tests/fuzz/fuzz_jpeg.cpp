// SPDX-FileCopyrightText: 2026 The Gotario developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer harness: the input is a JPEG file, stored as a TJpegImage and
// decoded by the toolkit at several drawn sizes, each checked against
// libjpeg's own decode of the same bytes.

#include "CompareDecoders.h"
#include "ReferencePicture.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView file(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    fuzz::compareWithReference("TJpegImage", file, fuzz::decodeJpegReference(file), QImage::Format_RGB888);
    return 0;
}
