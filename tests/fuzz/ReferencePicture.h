// SPDX-FileCopyrightText: 2026 The Gotario developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>
#include <QSize>
#include <QtGlobal>
#include <string>
#include <vector>

namespace fuzz {

// A picture as its library's own full decode gives it, to check the
// toolkit's fitted decode against.
struct ReferencePicture {
    enum class Outcome { Accepted, Refused, Skipped };
    Outcome outcome = Outcome::Refused;
    QSize size;                   // from the header; empty when the header did not read
    std::vector<quint32> pixels;  // when accepted: 0xAARRGGBB, row after row
    std::string why;              // when refused
};

// libjpeg's decode of the whole picture to BGRX rows with its default
// settings, read to the end; a warning (corrupt data that libjpeg papers over)
// is a refusal.
ReferencePicture decodeJpegReference(QByteArrayView file);

// libpng's decode of the whole picture, transformed to 8-bit BGRA with
// straight alpha, read to the end; libpng's warnings are let through.
ReferencePicture decodePngReference(QByteArrayView file);

} // namespace fuzz
