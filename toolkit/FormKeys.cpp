// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FormKeys.h"

#include "Form.h"

#include <QKeyEvent>

namespace toolkit {

void FormKeys::bind(int key, const QString& component)
{
    // Binding a key again replaces its earlier component.
    m_keys.insert(key, component);
}

bool FormKeys::press(QKeyEvent& event, Form& form)
{
    if (event.key() == Qt::Key_F11 || (event.key() == Qt::Key_Escape && form.isFullScreen())) {
        event.accept();
        if (m_holds.startsHold(event))
            form.placement().toggleFullScreen();
        return true;
    }
    // Shift and the keypad flag are masked out, so keypad keys still match; with another modifier
    // the event is left unaccepted.
    const Qt::KeyboardModifiers others = event.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    const auto it = m_keys.constFind(event.key());
    if (it == m_keys.constEnd() || others != Qt::NoModifier)
        return false;
    event.accept();
    // A press that starts no hold is still consumed, but clicks nothing.
    if (!m_holds.startsHold(event))
        return true;
    // A name the form cannot find still uses up the key.
    if (Component* c = form.findComponent(*it))
        c->click();
    return true;
}

} // namespace toolkit
