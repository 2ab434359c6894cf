// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Label.h"

#include "ComponentKind.h"
#include "ComponentSource.h"
#include "Form.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace toolkit {

Label::Label(Form& form, QString name, QPoint topLeft, QFont font, TextMeasure measure, QColor color)
    : Component(form, std::move(name), QRect(topLeft, QSize(0, 0)))
    , m_font(std::move(font))
    , m_measure(measure)
    , m_color(color)
{
    setCaption({});
}

REGISTER_COMPONENT_KIND(Label, "TLabel")

std::unique_ptr<Component> Label::fromDescription(const ComponentSource& source)
{
    const FontStyle style = source.fontStyle().value_or(FontStyle{"MessageFont", 0, "clBtnText"});
    auto label = std::make_unique<Label>(source.form(), source.name(), source.bounds().topLeft(), fontFor(style),
                                         measureFor(style), source.colorNamed(style.color, "font color"));
    label->setCaption(source.caption());
    // A label of words is read out as them; one of spaces is not there.
    const QString words = label->caption().trimmed();
    if (!words.isEmpty())
        label->setAccessibleInfo(AccessibleInfo::text(words, words));
    return label;
}

QRect Label::extentOf(const QString& caption) const
{
    const qreal width = QFontMetricsF(m_font).horizontalAdvance(caption) + caption.count(' ') * m_measure.extraPerSpace;
    return QRect(bounds().topLeft(), QSize(qRound(width), m_measure.lineHeight));
}

QRect Label::inkBounds() const
{
    return QRect(bounds().topLeft(), QSize(bounds().width(), std::max(m_measure.lineHeight, QFontMetrics(m_font).height())));
}

void Label::setCaption(const QString& caption)
{
    if (caption == m_caption && !bounds().isNull())
        return;
    const QRect oldInk = inkBounds();
    m_caption = caption;
    setBounds(extentOf(m_caption));
    form().updateLogical(oldInk.united(inkBounds()));
}

void Label::setSensitiveCaption(const QString& caption)
{
    m_sensitive = extentOf(caption);
}

QRect Label::hitBounds() const
{
    return m_sensitive.isEmpty() ? bounds() : bounds().united(m_sensitive);
}

void Label::paint(QPainter& painter) const
{
    painter.setFont(m_font);
    painter.setPen(m_color);
    painter.drawText(QPoint(bounds().left(), bounds().top() + QFontMetrics(m_font).ascent()), m_caption);
}

} // namespace toolkit
