// SPDX-FileCopyrightText: 2026 The Gotario developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace fuzz {

// The PNG file with the CRC of each of its whole chunks set right, from the
// signature's end to the first chunk cut short. A changed byte inside a chunk
// then reaches the decoders instead of ending in "CRC error" every time.
QByteArray withChunkChecksums(QByteArrayView file);

} // namespace fuzz
