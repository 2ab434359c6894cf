// SPDX-FileCopyrightText: 2026 The Gotario developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PictureDecoder.h"

#include <QSize>
#include <QtGlobal>
#include <string>

namespace fuzz {

// The largest picture a form accepts: beyond it a decoder refuses the picture
// from its header, before allocating anything. The reference decodes apply
// the same limit, so that both sides refuse such a picture.
using toolkit::kMaxPicturePixels;
using toolkit::kMaxPictureSide;

// The largest picture the harnesses decode and compare. Larger ones within
// the limit are skipped on both sides, so that each input stays fast.
constexpr qint64 kComparedPixels = 4'000'000;

enum class SizeClass {
    Compared,     // decoded on both sides and compared
    Skipped,      // within the limit but too large to compare fast
    BeyondLimit,  // must be refused
};

// Why a picture of that declared size is refused.
inline std::string beyondLimit(QSize declared)
{
    return "it declares " + std::to_string(declared.width()) + " x " + std::to_string(declared.height())
           + " pixels, beyond the limit of " + std::to_string(kMaxPicturePixels) + " pixels or "
           + std::to_string(kMaxPictureSide) + " on a side";
}

inline SizeClass classify(QSize declared)
{
    const qint64 pixels = qint64(declared.width()) * declared.height();
    if (declared.width() > kMaxPictureSide || declared.height() > kMaxPictureSide || pixels > kMaxPicturePixels)
        return SizeClass::BeyondLimit;
    return pixels > kComparedPixels ? SizeClass::Skipped : SizeClass::Compared;
}

} // namespace fuzz
