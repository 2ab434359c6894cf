// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Component.h"

#include <QColor>
#include <memory>

namespace toolkit {

class ComponentSource;

// A rectangle with a 1-pixel outline in its pen colour and its inside filled
// with its brush colour. At heights 1 and 2 only the outline shows, at 0 nothing.
class Shape : public Component {
public:
    Shape(Form& form, QString name, QRect bounds, QColor brush, QColor pen);
    // Reads "brushColor" (white unless given) and "penColor" (black unless given).
    static std::unique_ptr<Component> fromDescription(const ComponentSource& source);

    void setHeight(int height);
    int height() const { return bounds().height(); }

    void paint(QPainter& painter) const override;

private:
    QColor m_brush;
    QColor m_pen;
};

} // namespace toolkit
