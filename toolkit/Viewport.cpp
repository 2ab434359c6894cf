// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Viewport.h"

#include <QRectF>
#include <QSizeF>
#include <cmath>

namespace toolkit {

QPointF Viewport::toWindow(const QPointF& logical) const
{
    return QPointF(m_origin) + logical * m_zoom;
}

QPointF Viewport::fromWindow(const QPointF& window) const
{
    // The inverse of toWindow() for points, without rounding; the zoom must not be zero.
    return (window - QPointF(m_origin)) / m_zoom;
}

QRect Viewport::toWindow(const QRect& logical) const
{
    // At zoom 1 the mapping is a whole-pixel shift, done in integers.
    if (m_zoom == 1)
        return logical.translated(m_origin);
    const QRectF scaled(m_origin.x() + logical.x() * m_zoom, m_origin.y() + logical.y() * m_zoom,
                        logical.width() * m_zoom, logical.height() * m_zoom);
    // Rounds outwards: at zoom 1.5 and origin 0, x 3 and width 5 span 4.5 to 12, which becomes x 4
    // and width 8.
    return scaled.toAlignedRect();
}

QRegion Viewport::toWindow(const QRegion& logical) const
{
    if (m_zoom == 1)
        return logical.translated(m_origin);
    // Neighbouring rectangles may overlap by a pixel once widened; the union absorbs that.
    QRegion window;
    for (const QRect& r : logical)
        window += toWindow(r);
    return window;
}

QRect Viewport::placed(const QRect& logical) const
{
    return QRectF(toWindow(QPointF(logical.topLeft())), QSizeF(logical.size()) * m_zoom).toRect();
}

QRect toDevicePixels(const QRect& global, QPoint screenOrigin, double devicePixelRatio)
{
    const QPointF origin(screenOrigin);
    // Only the distance from the screen's corner is scaled: with the origin at 1920 and ratio 1.5,
    // x 2020 becomes 1920 + 100 * 1.5 = 2070.
    const QPointF topLeft = origin + (QPointF(global.topLeft()) - origin) * devicePixelRatio;
    return QRectF(topLeft, QSizeF(global.size()) * devicePixelRatio).toAlignedRect();
}

QPoint toLogicalPixels(QPoint device, double devicePixelRatio)
{
    // Halves round away from zero: 101 at ratio 2 gives 51, and -101 gives -51.
    return {static_cast<int>(std::lround(device.x() / devicePixelRatio)),
            static_cast<int>(std::lround(device.y() / devicePixelRatio))};
}

} // namespace toolkit
