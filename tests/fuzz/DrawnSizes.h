// SPDX-FileCopyrightText: 2026 The Gotario developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArrayView>
#include <QSize>
#include <vector>

namespace fuzz {

// The drawn sizes at which a picture of `picture` pixels is decoded, each
// once: its own size (when `withFullSize`), 1 x 1, its fit into a box of
// 271 x 276, and one size taken from the input's bytes, so that the fuzzer
// can reach any size up to twice the picture's (rows and columns drawn
// twice).
std::vector<QSize> drawnSizes(QSize picture, QByteArrayView input, bool withFullSize);

} // namespace fuzz
