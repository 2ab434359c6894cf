// SPDX-FileCopyrightText: 2026 The Gotario developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DrawnSizes.h"

#include "FitRule.h"

#include <algorithm>

namespace fuzz {

namespace {

// The box of the window's water tower.
constexpr QSize kBox(271, 276);
// A side taken from the input's bytes stays below this, to keep each input fast.
constexpr int kLargestTakenSide = 2048;

// FNV-1a: the same bytes give the same size on every machine and run, so a
// finding replays.
quint32 hashOf(QByteArrayView bytes)
{
    quint32 hash = 2166136261u;
    for (const char byte : bytes) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= 16777619u;
    }
    return hash;
}

int takenSide(quint32 bits, int pictureSide)
{
    const int range = std::clamp(2 * pictureSide, 1, kLargestTakenSide);
    return 1 + static_cast<int>(bits % static_cast<quint32>(range));
}

} // namespace

std::vector<QSize> drawnSizes(QSize picture, QByteArrayView input, bool withFullSize)
{
    std::vector<QSize> sizes;
    auto add = [&](QSize size) {
        if (!size.isEmpty() && std::find(sizes.begin(), sizes.end(), size) == sizes.end())
            sizes.push_back(size);
    };
    if (withFullSize)
        add(picture);
    add({1, 1});
    const toolkit::FitSize fitted = toolkit::fitPicture(picture.width(), picture.height(), kBox.width(), kBox.height());
    add({fitted.width, fitted.height});
    const quint32 hash = hashOf(input);
    add({takenSide(hash & 0xFFFF, picture.width()), takenSide(hash >> 16, picture.height())});
    return sizes;
}

} // namespace fuzz
