#pragma once

#include "Component.h"

#include <QColor>
#include <QFont>

namespace toolkit {

// A line of text that paints nothing but its glyphs. It measures itself
// whenever its caption is set, with no margin, and grows or shrinks to the
// right and downward. A caption of spaces is invisible yet still takes the
// mouse over its whole rectangle.
class Label : public Component {
public:
    Label(Form& form, QString name, QPoint topLeft, QFont font, QColor color);

    void setCaption(const QString& caption);
    const QString& caption() const { return m_caption; }
    const QFont& font() const { return m_font; }

    void paint(QPainter& painter) const override;

private:
    QString m_caption;
    QFont m_font;
    QColor m_color;
};

} // namespace toolkit
