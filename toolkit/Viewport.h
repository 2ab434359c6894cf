// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRegion>

namespace toolkit {

// Where the designed (logical, 96-DPI) window stands in the real one: drawn
// `zoom` times its size with its top-left corner at `origin`, in the
// window's own pixels. Plain arithmetic: it knows no widget and no screen.
// Painting, the push buttons, the mouse and the accessible extents all map
// through one viewport, so the window changes size as a whole.
class Viewport {
public:
    Viewport() = default;
    explicit Viewport(double zoom, QPoint origin = {}) : m_zoom(zoom), m_origin(origin) {}

    double zoom() const { return m_zoom; }
    QPoint origin() const { return m_origin; }

    QPointF toWindow(const QPointF& logical) const;
    QPointF fromWindow(const QPointF& window) const;
    // Every window pixel the logical rectangle touches, partly or wholly.
    QRect toWindow(const QRect& logical) const;
    // What a logical region damages in the window: each of its rectangles widened to whole pixels.
    QRegion toWindow(const QRegion& logical) const;
    // Where a windowed component stands: its corner mapped and its size
    // zoomed, both rounded, so that it keeps the size of its zoomed box
    // instead of growing by the pixels its edges touch.
    QRect placed(const QRect& logical) const;

    bool operator==(const Viewport&) const = default;

private:
    double m_zoom = 1;
    QPoint m_origin;
};

// A rectangle given in a screen's logical pixels (as Qt's global coordinates
// are) in that screen's device pixels: Qt scales each screen about its own
// top-left corner, `screenOrigin`, by its device-pixel ratio.
QRect toDevicePixels(const QRect& global, QPoint screenOrigin, double devicePixelRatio);

// A position given in device pixels (as a window's designed place is, before
// the platform's scaling) in logical pixels, rounded to the nearest.
QPoint toLogicalPixels(QPoint device, double devicePixelRatio);

} // namespace toolkit
