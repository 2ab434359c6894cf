// SPDX-FileCopyrightText: 2026 The Gotario developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ToolkitDecode.h"

#include "PictureDecoder.h"

namespace fuzz {

QImage decodeFittedImage(const toolkit::StoredPicture& picture, QSize drawn, const QString& owner)
{
    return toolkit::decodeFitted(picture, drawn, owner);
}

} // namespace fuzz
