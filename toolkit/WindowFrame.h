// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMargins>
#include <QPoint>

class QWidget;

namespace toolkit {

// The frame around a top-level window's client area, in logical pixels, as
// far as the platform knows it. Windows draws the frame itself from the
// window's style and DPI, so it is known as soon as the native window
// exists, which this makes (hidden), shown or not; it is the whole frame,
// its resize borders included, which Qt leaves out as invisible although
// some desktops (Wine's) draw them. An X11 or Wayland window manager frames
// a window only when it maps it: until then the frame is none.
QMargins frameOf(QWidget& window);

// Where Qt's idea of the window's position (which leaves those resize
// borders out) lies from the top-left corner of the whole frame: a window
// whose whole frame is to stand at P moves to P plus this.
QPoint qtFrameOffset(QWidget& window);

} // namespace toolkit
