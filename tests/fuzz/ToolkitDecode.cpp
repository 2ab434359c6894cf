// SPDX-FileCopyrightText: 2026 The Gotario developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ToolkitDecode.h"

#include "PictureDecoder.h"
#include "PixelsImage.h"

namespace fuzz {

QImage decodeFittedImage(const toolkit::StoredPicture& picture, QSize drawn, const QString& owner)
{
    return toolkit::toImage(toolkit::decodeFitted(picture, drawn, owner));
}

} // namespace fuzz
