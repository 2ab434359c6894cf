// SPDX-FileCopyrightText: 2026 The Gotario developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PngChecksums.h"

#include <zlib.h>

namespace fuzz {

namespace {

constexpr qsizetype kSignatureSize = 8;

quint32 bigEndian(const char* bytes)
{
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    return (quint32(b[0]) << 24) | (quint32(b[1]) << 16) | (quint32(b[2]) << 8) | quint32(b[3]);
}

} // namespace

QByteArray withChunkChecksums(QByteArrayView file)
{
    QByteArray fixed = file.toByteArray();
    qsizetype at = kSignatureSize;
    // A chunk: its data's length (4 bytes), its type (4), its data, the CRC
    // of type and data (4).
    while (fixed.size() - at >= 12) {
        const quint32 length = bigEndian(fixed.constData() + at);
        if (length > quint64(fixed.size() - at - 12))
            break;
        const auto* typeAndData = reinterpret_cast<const Bytef*>(fixed.constData() + at + 4);
        const auto crc = static_cast<quint32>(crc32(crc32(0, nullptr, 0), typeAndData, uInt(length + 4)));
        char* out = fixed.data() + at + 8 + length;
        for (int i = 0; i < 4; ++i)
            out[i] = static_cast<char>((crc >> (24 - 8 * i)) & 0xFF);
        at += 12 + qsizetype(length);
    }
    return fixed;
}

} // namespace fuzz
