// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FitRule.h"

#include <cmath>

namespace toolkit {

FitSize fitPicture(int pw, int ph, int bw, int bh)
{
    if (pw <= 0 || ph <= 0 || bw <= 0 || bh <= 0)
        return {};
    if (pw <= bw && ph <= bh)
        return {pw, ph};
    // 64-bit products: a picture of many thousand pixels times a scaled box
    // overflows 32 bits.
    const long long h = static_cast<long long>(ph) * bw / pw;
    if (h <= bh)
        return {bw, static_cast<int>(h)};
    return {static_cast<int>(static_cast<long long>(pw) * bh / ph), bh};
}

FitSize fitPictureAtRatio(int pw, int ph, int bw, int bh, double ratio)
{
    return fitPicture(pw, ph, static_cast<int>(std::lround(bw * ratio)), static_cast<int>(std::lround(bh * ratio)));
}

} // namespace toolkit
