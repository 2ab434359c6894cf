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

namespace {

bool onlySpaces(const QString& caption)
{
    return std::all_of(caption.cbegin(), caption.cend(), [](QChar c) { return c == QLatin1Char(' '); });
}

} // namespace

QRect Label::extentOf(const QString& caption) const
{
    const qsizetype spaces = caption.count(' ');
    qreal width = 0;
    if (m_measure.spaceWidth <= 0) {
        width = QFontMetricsF(m_font).horizontalAdvance(caption);
    } else if (spaces == caption.size()) {
        // The style fixes the width of a space: a caption of spaces (a hidden
        // label) is measured without loading its face.
        width = static_cast<qreal>(spaces) * m_measure.spaceWidth;
    } else {
        const QFontMetricsF metrics(m_font);
        width = metrics.horizontalAdvance(caption) + spaces * (m_measure.spaceWidth - metrics.horizontalAdvance(' '));
    }
    return QRect(bounds().topLeft(), QSize(qRound(width), m_measure.lineHeight));
}

QRect Label::inkBounds() const
{
    // Spaces draw nothing: they cover no more than their extent.
    if (onlySpaces(m_caption))
        return bounds();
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
    // Nothing of a caption of spaces shows; laying it out would load the face.
    if (onlySpaces(m_caption))
        return;
    painter.setFont(m_font);
    painter.setPen(m_color);
    painter.drawText(QPoint(bounds().left(), bounds().top() + QFontMetrics(m_font).ascent()), m_caption);
}

} // namespace toolkit
