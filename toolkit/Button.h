// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Component.h"
#include "KeyHolds.h"

#include <QObject>
#include <memory>

class QPushButton;

namespace toolkit {

class ComponentSource;

// A real push button, windowed, lying above everything the form paints.
// The mouse, Space, and Enter or Return while it has the focus click it;
// Escape does nothing. Enter held down clicks it once.
class Button : public QObject, public Component {
    Q_OBJECT
public:
    Button(Form& form, QString name, QRect bounds, const QString& caption, const QFont& font);
    // Reads "caption", "font" (the system message font unless given) and "tabOrder".
    static std::unique_ptr<Component> fromDescription(const ComponentSource& source);

    QPushButton& widget() const { return *m_button; }
    QWidget* childWidget() const override;
    bool takesFocus() const override { return true; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPushButton* m_button;  // owned by the form as its child widget
    KeyHolds m_holds;
};

} // namespace toolkit
