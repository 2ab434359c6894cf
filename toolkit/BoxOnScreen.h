// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace toolkit {

// Keeps an open message box on a screen: when a screen is unplugged or
// changes and the box no longer lies wholly on a screen, it is centred on
// the screen of `owner` (the primary screen without one), so that its
// buttons can be reached while it blocks the window. For as long as the box
// lives.
void keepBoxOnScreen(QWidget& box, const QWidget* owner);

} // namespace toolkit
