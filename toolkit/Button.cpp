// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Button.h"

#include "Form.h"
#include "HandlerCall.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>

namespace toolkit {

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

QWidget* Button::windowedWidget() const
{
    return m_button;
}

bool Button::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_button)
        return false;
    if (event->type() == QEvent::Enter)
        emit pointerEntered();
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (!static_cast<QKeyEvent*>(event)->isAutoRepeat())
                m_button->click();
            return true;
        }
    }
    return false;
}

} // namespace toolkit
