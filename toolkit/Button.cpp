// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Button.h"

#include "ComponentKind.h"
#include "ComponentSource.h"
#include "Fonts.h"
#include "Form.h"
#include "HandlerCall.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace toolkit {

REGISTER_COMPONENT_KIND(Button, "TButton")

std::unique_ptr<Component> Button::fromDescription(const ComponentSource& source)
{
    const std::optional<FontStyle> style = source.fontStyle();
    auto button = std::make_unique<Button>(source.form(), source.name(), source.bounds(), source.caption(),
                                           style ? fontFor(*style) : messageFont());
    button->setTabOrder(source.properties().integer("tabOrder", 0, 10000, -1));
    return button;
}

Button::Button(Form& form, QString name, QRect bounds, const QString& caption, const QFont& font)
    : Component(form, std::move(name), bounds)
    , m_button(new QPushButton(caption, &form))
{
    m_button->setObjectName(this->name());
    m_button->setGeometry(bounds);
    m_button->setFont(font);
    m_button->setFocusPolicy(Qt::StrongFocus);
    m_button->installEventFilter(this);
    QObject::connect(m_button, &QPushButton::clicked, this, [this] { callHandler(onClick, *this); });
}

QWidget* Button::childWidget() const
{
    return m_button;
}

bool Button::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_button)
        return false;
    // Enter and Space press the button once a hold, as it starts: Qt's own
    // Space clicks at every release it does not know for a repeat's, and X11
    // sends a held key's repeats as releases and presses it often does not
    // mark.
    const bool keyEvent = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (!keyEvent)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool presses = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
                         (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier);
    if (!presses)
        return false;
    if (event->type() == QEvent::KeyPress && m_holds.startsHold(*key))
        m_button->click();
    return true;
}

} // namespace toolkit
