// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Component.h"

#include <QObject>

class QPushButton;

namespace toolkit {

// A real push button, windowed, lying above everything the form paints.
// The mouse, Space, and Enter or Return while it has the focus click it;
// Escape does nothing.
class Button : public QObject, public Component {
    Q_OBJECT
public:
    Button(Form& form, QString name, QRect bounds, const QString& caption, const QFont& font);

    bool isWindowed() const override { return true; }
    QWidget* windowedWidget() const override;
    QPushButton& widget() const { return *m_button; }

signals:
    // The pointer came onto the button: the form's painted components no
    // longer have it.
    void pointerEntered();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton* m_button;  // owned by the form as its child widget
};

} // namespace toolkit
