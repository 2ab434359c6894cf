// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScreenFit.h"

#include <algorithm>
#include <cmath>

namespace toolkit {

namespace {

// The zoom at which `designed` fits in `room`, aspect kept.
double zoomToFit(QSize designed, QSize room)
{
    if (designed.isEmpty())
        return 1;
    return std::min(static_cast<double>(room.width()) / designed.width(),
                    static_cast<double>(room.height()) / designed.height());
}

} // namespace

QSize zoomedSize(QSize designed, double zoom)
{
    // Rounded: a size fitted to a room of whole pixels still fits it.
    return {static_cast<int>(std::lround(designed.width() * zoom)),
            static_cast<int>(std::lround(designed.height() * zoom))};
}

namespace {

// The start of a span of `length` that begins at `wanted` if it can, and
// otherwise as near to it as the range [first, first + room) allows.
int placeSpan(int wanted, int length, int first, int room)
{
    const int last = first + room - length;
    return std::max(first, std::min(wanted, last));
}

} // namespace

WindowFit fitWindow(QSize designed, QMargins frame, QRect available, QPoint wanted, double largestZoom,
                    double smallestZoom)
{
    const QSize room(available.width() - frame.left() - frame.right(),
                     available.height() - frame.top() - frame.bottom());
    const double zoom = std::max(smallestZoom, std::min({1.0, largestZoom, zoomToFit(designed, room)}));
    WindowFit fit;
    fit.zoom = zoom;
    fit.clientSize = zoom == 1 ? designed : zoomedSize(designed, zoom);
    const QSize outer = fit.clientSize.grownBy(frame);
    fit.position = {placeSpan(wanted.x(), outer.width(), available.left(), available.width()),
                    placeSpan(wanted.y(), outer.height(), available.top(), available.height())};
    return fit;
}

ContentFit fillWindow(QSize designed, QSize window)
{
    ContentFit fit;
    fit.zoom = std::max(kSmallestZoom, zoomToFit(designed, window));
    const QSize drawn = zoomedSize(designed, fit.zoom);
    fit.origin = {std::max(0, (window.width() - drawn.width()) / 2), std::max(0, (window.height() - drawn.height()) / 2)};
    return fit;
}

} // namespace toolkit
