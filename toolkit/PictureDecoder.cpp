// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureDecoder.h"

#include "FormError.h"

#include <QMutex>
#include <algorithm>
#include <atomic>

namespace toolkit {

namespace {

// Reads a stored picture's size or decodes it to the size drawn, by the JPEG or PNG routines as
// its format says, and keeps a count and a log of the decodes. The count is atomic and the log has
// a lock, so that several threads can add to both.
std::atomic<int> g_decoded = 0;
QMutex g_logLock;
std::vector<DecodedPicture> g_log;  // guarded by g_logLock

void logDecode(const QString& owner, QSize picture, QSize drawn)
{
    const QMutexLocker lock(&g_logLock);
    g_log.push_back({owner, picture, drawn});
}

} // namespace

std::vector<int> sourceIndices(int drawn, int picture)
{
    // A negative length cast to size_t would be huge; held to 0, it gives an empty list.
    std::vector<int> indices(static_cast<std::size_t>(std::max(0, drawn)));
    for (int i = 0; i < drawn; ++i)
        indices[static_cast<std::size_t>(i)] = sourceIndex(i, drawn, picture);
    return indices;
}

QByteArray pictureSizeProblem(int width, int height)
{
    // Widened before multiplying, so that the product cannot overflow an int. An empty result
    // means the size is accepted.
    if (width <= kMaxPictureSide && height <= kMaxPictureSide && qint64(width) * height <= kMaxPicturePixels)
        return {};
    return QString("its header declares %1 x %2 pixels, more than a form takes (at most %3 pixels a side and "
                   "%4 million in all)")
        .arg(width)
        .arg(height)
        .arg(kMaxPictureSide)
        .arg(kMaxPicturePixels / 1'000'000)
        .toUtf8();
}

QSize pictureSize(const StoredPicture& picture, const QString& owner)
{
    return picture.format == StoredPicture::Format::Jpeg ? jpegSize(picture.file, owner)
                                                         : pngSize(picture.file, owner);
}

QImage decodeFitted(const StoredPicture& picture, QSize drawn, const QString& owner)
{
    if (drawn.isEmpty())
        return {};
    // Counted before decoding but logged after: a decode that throws is in the count, not in the
    // log.
    ++g_decoded;
    QImage image = picture.format == StoredPicture::Format::Jpeg ? decodeJpegFitted(picture.file, drawn, owner)
                                                                 : decodePngFitted(picture.file, drawn, owner);
    logDecode(owner, pictureSize(picture, owner), drawn);
    return image;
}

int decodedPictureCount()
{
    return g_decoded.load();
}

std::vector<DecodedPicture> decodedPictures()
{
    // The copy returned is made before the lock is released.
    const QMutexLocker lock(&g_logLock);
    return g_log;
}

} // namespace toolkit
