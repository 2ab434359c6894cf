// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ButtonAccessible.h"

#include "Form.h"

#include <QPushButton>
#include <QRegularExpression>

namespace toolkit {

// The form is kept by reference, so it must outlive this object.
ButtonAccessible::ButtonAccessible(QPushButton& button, const Form& form)
    : QAccessibleWidget(&button, QAccessible::Button)
    , m_form(form)
{
}

QPushButton& ButtonAccessible::button() const
{
    // The cast holds because the constructor accepts nothing but a QPushButton.
    return *static_cast<QPushButton*>(widget());
}

QString ButtonAccessible::text(QAccessible::Text t) const
{
    // A name set explicitly on the button wins: the base class then answers.
    if (t == QAccessible::Name && button().accessibleName().isEmpty()) {
        // The caption as read, without the mark of its shortcut letter.
        QString caption = button().text();
        // Drops each & that no other & follows: "&File" becomes "File", and "Save && E&xit"
        // becomes "Save & Exit", since the pair loses its second &. Longer runs still hold pairs,
        // which the next step halves: "&&&&" is "&&&" here, then "&&".
        caption.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        return caption.replace(QLatin1String("&&"), QLatin1String("&"));
    }
    return QAccessibleWidget::text(t);
}

QRect ButtonAccessible::rect() const
{
    if (!button().isVisible())
        return {};
    // mapTo gives the corner in the form's own coordinates, which is what toScreen starts from to
    // reach screen pixels.
    return m_form.toScreen(QRect(button().mapTo(&m_form, QPoint(0, 0)), button().size()));
}

QAccessible::State ButtonAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.pressed = button().isDown();
    state.defaultButton = button().isDefault();
    return state;
}

QStringList ButtonAccessible::actionNames() const
{
    QStringList names;
    if (button().isEnabled())
        names << pressAction();
    return names + QAccessibleWidget::actionNames();
}

void ButtonAccessible::doAction(const QString& actionName)
{
    // A disabled button refuses the base class's actions too, not just the press.
    if (!button().isEnabled())
        return;
    if (actionName == pressAction())
        button().click();
    else
        QAccessibleWidget::doAction(actionName);
}

QStringList ButtonAccessible::keyBindingsForAction(const QString& actionName) const
{
    // Button's event filter also presses on Enter and Return; Space alone is reported.
    if (actionName == pressAction())
        return {QStringLiteral("Space")};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

QAccessibleInterface* formButtonAccessible(QObject* object)
{
    auto* button = qobject_cast<QPushButton*>(object);
    if (!button)
        return nullptr;
    // Only a direct child of the form qualifies; a button inside another container gets nullptr.
    const auto* form = qobject_cast<const Form*>(button->parentWidget());
    return form ? new ButtonAccessible(*button, *form) : nullptr;
}

} // namespace toolkit
