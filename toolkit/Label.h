// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Component.h"
#include "Fonts.h"

#include <QColor>
#include <QFont>
#include <memory>

namespace toolkit {

class ComponentSource;

// A line of text that paints nothing but its glyphs. It measures itself
// whenever its caption is set, with no margin, one line high, and grows or
// shrinks to the right and downward. A caption of spaces is invisible yet
// still takes the mouse over its whole rectangle.
class Label : public Component {
public:
    Label(Form& form, QString name, QPoint topLeft, QFont font, TextMeasure measure, QColor color);
    // Reads "caption" and "font" (its colour the text's); the top-left is the description's.
    static std::unique_ptr<Component> fromDescription(const ComponentSource& source);

    void setCaption(const QString& caption);
    const QString& caption() const { return m_caption; }

    // The label takes the mouse over the extent of this caption too, whatever
    // caption it shows: a hidden label keeps its whole extent while a
    // shorter text shows in it.
    void setSensitiveCaption(const QString& caption);

    QRect hitBounds() const override;
    void paint(QPainter& painter) const override;

private:
    QRect extentOf(const QString& caption) const;
    // What the glyphs of the caption may cover: the whole line of the font,
    // which may reach below a line held to a designed height.
    QRect inkBounds() const;

    QString m_caption;
    QFont m_font;
    TextMeasure m_measure;
    QColor m_color;
    QRect m_sensitive;
};

} // namespace toolkit
