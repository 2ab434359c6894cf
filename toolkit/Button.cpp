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
    if (event->type() == QEvent::KeyPress) {
        const auto* press = static_cast<QKeyEvent*>(event);
        if (press->key() == Qt::Key_Return || press->key() == Qt::Key_Enter) {
            if (m_holds.startsHold(*press))
                m_button->click();
            return true;
        }
    }
    return false;
}

} // namespace toolkit
