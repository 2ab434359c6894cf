// SPDX-FileCopyrightText: 2026 The Gotario developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libjpeg's whole decode of a picture (the tests' own reference), within the
// limits the harnesses compare.

#include "PictureLimits.h"
#include "ReferencePicture.h"
#include "WholeJpeg.h"

namespace fuzz {

ReferencePicture decodeJpegReference(QByteArrayView file)
{
    ReferencePicture picture;
    std::string message;
    QSize size;
    if (!decodeWholeJpeg(file, &size, nullptr, &message)) {
        picture.why = message;
        return picture;
    }
    picture.size = size;
    switch (classify(size)) {
    case SizeClass::BeyondLimit:
        picture.why = beyondLimit(size);
        return picture;
    case SizeClass::Skipped:
        picture.outcome = ReferencePicture::Outcome::Skipped;
        return picture;
    case SizeClass::Compared:
        break;
    }
    picture.pixels.resize(std::size_t(size.width()) * std::size_t(size.height()));
    if (!decodeWholeJpeg(file, &size, picture.pixels.data(), &message)) {
        picture.pixels.clear();
        picture.why = message;
        return picture;
    }
    // The X byte is no part of the colour: a pixel of the toolkit's copy reads
    // as opaque.
    for (quint32& pixel : picture.pixels)
        pixel |= 0xFF000000u;
    picture.outcome = ReferencePicture::Outcome::Accepted;
    return picture;
}

} // namespace fuzz
