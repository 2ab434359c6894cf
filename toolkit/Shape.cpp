// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Shape.h"

#include "ComponentKind.h"
#include "ComponentSource.h"

#include <QPainter>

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
    painter.fillRect(r, m_pen);
    const QRect inside = r.adjusted(1, 1, -1, -1);
    if (!inside.isEmpty())
        painter.fillRect(inside, m_brush);
}

} // namespace toolkit
