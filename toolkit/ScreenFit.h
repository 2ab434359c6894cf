// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace toolkit {

// The sizes a window of a designed client size takes on a screen, as plain
// arithmetic in the screen's logical pixels: no widget, no screen inside.

// The smallest zoom a window is drawn at: below it the designed window is
// no longer readable, and a screen that small is no screen to fit.
inline constexpr double kSmallestZoom = 0.25;

// A designed size zoomed, rounded to whole pixels.
QSize zoomedSize(QSize designed, double zoom);

struct WindowFit {
    double zoom = 1;
    QSize clientSize;
    QPoint position;  // of the frame's top-left corner
    bool operator==(const WindowFit&) const = default;
};

// The window at its designed size, or smaller by one factor when its frame
// does not fit the available area, and never larger than `largestZoom`; its
// frame placed at `wanted`, moved only as far as it takes to lie wholly in
// the area.
// Nor smaller than `smallestZoom`, even when the area is smaller still.
WindowFit fitWindow(QSize designed, QMargins frame, QRect available, QPoint wanted, double largestZoom = 1,
                    double smallestZoom = kSmallestZoom);

struct ContentFit {
    double zoom = 1;
    QPoint origin;  // of the designed window's top-left corner, in the window
    bool operator==(const ContentFit&) const = default;
};

// The designed window as large as a window of that size holds it, aspect
// kept, centred: the full-screen view.
ContentFit fillWindow(QSize designed, QSize window);

} // namespace toolkit
