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
    // zoom its outline is one device pixel wide and never vanishes.
    const QRectF onDevice = painter.deviceTransform().mapRect(QRectF(r));
    const QPoint topLeft(static_cast<int>(std::lround(onDevice.left())), static_cast<int>(std::lround(onDevice.top())));
    const QPoint end(static_cast<int>(std::lround(onDevice.right())), static_cast<int>(std::lround(onDevice.bottom())));
    const QRect device(topLeft, QSize(std::max(1, end.x() - topLeft.x()), std::max(1, end.y() - topLeft.y())));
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
