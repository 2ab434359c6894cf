// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "KeyHolds.h"

#include <QHash>
#include <QString>

class QKeyEvent;

namespace toolkit {

class Form;

// What the keys do that reach a form (those its focused button leaves
// alone): F11, and Escape in full screen, take the window to full screen
// and back; a key bound to a component clicks it as the mouse would, once
// however long it is held, and never with Ctrl or Alt. It knows nothing of
// what the clicks do.
class FormKeys {
public:
    // Qt::Key_1, …; the keypad's too.
    void bind(int key, const QString& component);
    // Whether the key was one of the form's; it is then accepted.
    bool press(QKeyEvent& event, Form& form);

private:
    QHash<int, QString> m_keys;
    KeyHolds m_holds;
};

} // namespace toolkit
