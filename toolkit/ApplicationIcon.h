// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

namespace toolkit {

// The application icon, the embedded :/icons/MAINICON.png, at the size the
// title bar and the task bar take it from: fitted into 256 x 256 and
// smoothed. Null when the program carries none; FormError when it does not
// decode. Safe on any thread: it paints nothing.
QImage decodeApplicationIcon();

} // namespace toolkit
