// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

namespace toolkit {

class Form;

// A form as a screen reader sees it: a frame named by its caption whose
// children are its components in creation order, the painted ones through
// their own accessible objects, the push buttons as Qt presents them; hidden
// components are left out.
class FormAccessible : public QAccessibleWidget {
public:
    explicit FormAccessible(Form& form);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QRect rect() const override;

private:
    QList<QAccessibleInterface*> children() const;
    Form& form() const;
};

// Makes Qt ask FormAccessible for every form, and ButtonAccessible for its
// push buttons; once per program.
void installFormAccessibility();

} // namespace toolkit
