// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QSize>
#include <QtGlobal>
#include <string>

// The plain way to decode a JPEG with libjpeg, its default settings, every
// scanline in order and then jpeg_finish_decompress: the reference the
// toolkit's fitted decodes, made without ever holding the whole picture, are
// checked against.

// Reads the header into `size` and then, given `out` (room for size's pixels),
// the whole picture as BGRX rows (0xXXRRGGBB on this little-endian machine).
// False, with libjpeg's message, on an error or a warning (corrupt data that
// libjpeg would paper over).
bool decodeWholeJpeg(QByteArrayView file, QSize* size, quint32* out, std::string* message);

// The whole picture as an RGB32 image; a null image when it cannot be read.
QImage wholeJpegImage(QByteArrayView file);
