#pragma once

#include "Pixels.h"
#include "StoredPicture.h"

#include <QSize>
#include <QString>
#include <vector>

namespace toolkit {

// Decodes encoded pictures with libjpeg-turbo and libpng, colours as stored
// (an embedded colour profile is not applied).
//
// decodeFitted() samples the picture straight into an image of the drawn
// size, nearest-neighbour: drawn pixel (x, y) takes picture pixel
// (sourceIndex(x, w, pw), sourceIndex(y, h, ph)). It decodes row by row into
// one reused buffer, skips the rows that are never drawn, and never holds
// the picture at its full size. Errors throw FormError naming `owner`.

// The picture's size in pixels, from its header alone.
QSize pictureSize(const StoredPicture& picture, const QString& owner);

Pixels decodeFitted(const StoredPicture& picture, QSize drawn, const QString& owner);

// The picture pixel that drawn pixel `index` of `drawn` takes: the one under
// the drawn pixel's centre.
inline int sourceIndex(int index, int drawn, int picture)
{
    return static_cast<int>((2LL * index + 1) * picture / (2LL * drawn));
}

// Row and column sampling shared by the two formats' decoders.
std::vector<int> sourceIndices(int drawn, int picture);

// Where a decoder puts its sampled rows: 32-bit pixels, `stride` bytes a
// row, drawn row y from picture row rows[y] and drawn column x from picture
// column columns[x].
struct SampledRows {
    unsigned char* out;
    qsizetype stride;
    int width;
    int height;
    const int* columns;
    const int* rows;
};

// `bands` > 1 decodes a large picture in that many bands at once, when its
// scan restarts at every row of MCUs; 0 chooses by the picture's size and the
// machine's cores. The result is the same either way.
Pixels decodeJpegFitted(QByteArrayView file, QSize drawn, const QString& owner, int bands = 0);
Pixels decodePngFitted(QByteArrayView file, QSize drawn, const QString& owner);
QSize jpegSize(QByteArrayView file, const QString& owner);
QSize pngSize(QByteArrayView file, const QString& owner);

} // namespace toolkit
