// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Shape.h"

#include "ComponentKind.h"
#include "ComponentSource.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace toolkit {

Shape::Shape(Form& form, QString name, QRect bounds, QColor brush, QColor pen)
    : Component(form, std::move(name), bounds), m_brush(brush), m_pen(pen)
{
}

REGISTER_COMPONENT_KIND(Shape, "TShape")

std::unique_ptr<Component> Shape::fromDescription(const ComponentSource& source)
{
    return std::make_unique<Shape>(source.form(), source.name(), source.bounds(),
                                   source.color("brushColor", "clWhite"), source.color("penColor", "clBlack"));
}

void Shape::setHeight(int height)
{
    QRect r = bounds();
    r.setHeight(std::max(0, height));
    setBounds(r);
}

void Shape::paint(QPainter& painter) const
{
    const QRect r = bounds();
    if (r.isEmpty())
        return;
    // The rectangle is laid on whole device pixels first, so that at any
    // zoom its outline is one device pixel wide and never vanishes: each
    // edge rounds to the nearest pixel, at least one pixel apart. Its top and
    // left edges then reach back into the pixel their scaled edge falls in:
    // a picture beneath, fitted at the device's resolution, blends its own
    // edge rows into that pixel, which would show as a line above or left of
    // a rectangle laid over it. Its bottom and right edges stay rounded, so
    // that a line drawn right under or beside it stays. An edge on a pixel's
    // border, give or take the arithmetic's error, takes no pixel beyond it.
    const QRectF onDevice = painter.deviceTransform().mapRect(QRectF(r));
    const auto nearest = [](qreal v) { return static_cast<int>(std::lround(v)); };
    const auto touched = [](qreal v) { return static_cast<int>(std::floor(v + 1e-6)); };
    const QPoint rounded(nearest(onDevice.left()), nearest(onDevice.top()));
    const QPoint end(std::max(nearest(onDevice.right()), rounded.x() + 1),
                     std::max(nearest(onDevice.bottom()), rounded.y() + 1));
    const QPoint topLeft(touched(onDevice.left()), touched(onDevice.top()));
    const QRect device(topLeft, end - QPoint(1, 1));
    const qreal ratio = painter.device()->devicePixelRatioF();
    const auto logical = [ratio](const QRect& d) {
        return QRectF(d.x() / ratio, d.y() / ratio, d.width() / ratio, d.height() / ratio);
    };
    painter.save();
    painter.resetTransform();  // what is left is the device's own ratio
    painter.fillRect(logical(device), m_pen);
    const QRect inside = device.adjusted(1, 1, -1, -1);
    if (!inside.isEmpty())
        painter.fillRect(logical(inside), m_brush);
    painter.restore();
}

} // namespace toolkit
