// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "StoredPicture.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <vector>

namespace toolkit {

// Decodes encoded pictures with libjpeg-turbo and libpng, colours as stored
// (an embedded colour profile is not applied).
//
// decodeFitted() samples the picture straight into an image of the drawn
// size, nearest-neighbour: drawn pixel (x, y) takes picture pixel
// (sourceIndex(x, w, pw), sourceIndex(y, h, ph)). It never holds the picture
// at its full size: JPEG rows that are never drawn are skipped, not
// converted, where the library skips exactly (the shipped pictures'
// samplings; in others they are read and dropped), and a JPEG drawn at its
// own size is decoded row by row straight
// into the image. Every picture is read to its end, so one that is cut short or
// corrupt anywhere is refused whatever is drawn of it. JPEGs come out as
// RGB888 (a copy three quarters the size of RGB32; Qt draws it as fast), PNGs
// as ARGB32. Errors throw FormError naming `owner`.

// The largest picture a form takes: far above any window's needs (the
// largest stored picture is 3636 x 1788), and refused from its header alone,
// before anything is allocated for it.
inline constexpr int kMaxPictureSide = 32767;
inline constexpr qint64 kMaxPicturePixels = 100'000'000;

// The picture's size in pixels, from its header alone.
QSize pictureSize(const StoredPicture& picture, const QString& owner);

QImage decodeFitted(const StoredPicture& picture, QSize drawn, const QString& owner);

// How many pictures this process has decoded so far: a start-up decodes each
// of its pictures once.
int decodedPictureCount();

// One decode: for whom, the size of the picture decoded and of its copy.
struct DecodedPicture {
    QString owner;
    QSize picture;
    QSize drawn;
};

// Every decode this process has made so far, in the order they ended.
std::vector<DecodedPicture> decodedPictures();

// The picture pixel that drawn pixel `index` of `drawn` takes: the one under
// the drawn pixel's centre.
inline int sourceIndex(int index, int drawn, int picture)
{
    return static_cast<int>((2LL * index + 1) * picture / (2LL * drawn));
}

// Row and column sampling shared by the two formats' decoders.
std::vector<int> sourceIndices(int drawn, int picture);

// How many JPEG pictures a band refused, which were then decoded whole to
// decide: none of the pictures that are sound.
int jpegsDecodedWholeAfterABand();

// How many bands a JPEG of that size is decoded in at most: two fewer than
// the processors the system reports, since the main thread builds the window
// and the other pictures decode beside the bands meanwhile; one where there
// are no threads, and one for a picture of under a megapixel.
int jpegBandsWanted(QSize picture);

// The two formats. A header beyond the limits above is refused here.
QSize jpegSize(QByteArrayView file, const QString& owner);
QSize pngSize(QByteArrayView file, const QString& owner);
// A JPEG with a restart marker at every row of MCUs (or every few rows) is
// decoded in up to `bands` horizontal bands side by side, each on a thread
// of its own, into their rows of the one copy: the same copy, pixel for pixel,
// as one decode of the whole, and every band read to its end. Without
// `bands`, in as many as jpegBandsWanted gives for the picture.
QImage decodeJpegFitted(QByteArrayView file, QSize drawn, const QString& owner, int bands = 0);
QImage decodePngFitted(QByteArrayView file, QSize drawn, const QString& owner);

// What is wrong with a picture of that size, as the end of a sentence; empty
// when it is within the limits.
QByteArray pictureSizeProblem(int width, int height);

} // namespace toolkit
