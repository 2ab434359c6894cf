// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

class QPushButton;

namespace toolkit {

class Form;

// A form's push button as a screen reader and a magnifier meet it: named by
// its caption, pressed by its action, and placed in the screen's own pixels,
// as every painted part of the window is. Qt's own button object gives its
// place in logical pixels, which at 144 DPI sends a magnifier that follows the
// focus two thirds of the way to it.
class ButtonAccessible : public QAccessibleWidget {
public:
    ButtonAccessible(QPushButton& button, const Form& form);

    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    QPushButton& button() const;
    const Form& m_form;
};

// The accessible object of a push button that lies on a form, or nullptr
// for any other object (the boxes' buttons keep Qt's own).
QAccessibleInterface* formButtonAccessible(QObject* object);

} // namespace toolkit
