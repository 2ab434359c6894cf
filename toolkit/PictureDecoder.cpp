#include "PictureDecoder.h"

namespace toolkit {

std::vector<int> sourceIndices(int drawn, int picture)
{
    std::vector<int> indices(static_cast<std::size_t>(std::max(0, drawn)));
    for (int i = 0; i < drawn; ++i)
        indices[static_cast<std::size_t>(i)] = sourceIndex(i, drawn, picture);
    return indices;
}

QSize pictureSize(const StoredPicture& picture, const QString& owner)
{
    return picture.format == StoredPicture::Format::Jpeg ? jpegSize(picture.file, owner)
                                                         : pngSize(picture.file, owner);
}

Pixels decodeFitted(const StoredPicture& picture, QSize drawn, const QString& owner)
{
    if (drawn.isEmpty())
        return {};
    return picture.format == StoredPicture::Format::Jpeg ? decodeJpegFitted(picture.file, drawn, owner, 0)
                                                         : decodePngFitted(picture.file, drawn, owner);
}

} // namespace toolkit
