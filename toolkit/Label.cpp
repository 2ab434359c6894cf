#include "Label.h"

#include "Form.h"

#include <QFontMetrics>
#include <QPainter>

namespace toolkit {

Label::Label(Form& form, QString name, QPoint topLeft, QFont font, QColor color)
    : Component(form, std::move(name), QRect(topLeft, QSize(0, 0)))
    , m_font(std::move(font))
    , m_color(color)
{
    setCaption({});
}

void Label::setCaption(const QString& caption)
{
    const bool changed = caption != m_caption;
    m_caption = caption;
    const QFontMetrics metrics(m_font);
    setBounds(QRect(bounds().topLeft(), QSize(metrics.horizontalAdvance(m_caption), metrics.height())));
    if (changed)
        form().update(bounds());
}

void Label::paint(QPainter& painter) const
{
    painter.setFont(m_font);
    painter.setPen(m_color);
    painter.drawText(QPoint(bounds().left(), bounds().top() + QFontMetrics(m_font).ascent()), m_caption);
}

} // namespace toolkit
