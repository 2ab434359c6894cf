// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureDecoder.h"

#include "FormError.h"

#include <algorithm>
#include <atomic>

namespace toolkit {

namespace {

std::atomic<int> g_decoded = 0;

} // namespace

std::vector<int> sourceIndices(int drawn, int picture)
{
    std::vector<int> indices(static_cast<std::size_t>(std::max(0, drawn)));
    for (int i = 0; i < drawn; ++i)
        indices[static_cast<std::size_t>(i)] = sourceIndex(i, drawn, picture);
    return indices;
}

QByteArray pictureSizeProblem(int width, int height)
{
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
    ++g_decoded;
    return picture.format == StoredPicture::Format::Jpeg ? decodeJpegFitted(picture.file, drawn, owner)
                                                         : decodePngFitted(picture.file, drawn, owner);
}

int decodedPictureCount()
{
    return g_decoded.load();
}

} // namespace toolkit
