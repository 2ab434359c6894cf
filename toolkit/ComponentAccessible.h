// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Component.h"
#include "LeafAccessible.h"

#include <QAccessibleInterface>

namespace toolkit {

class Component;

// A painted component as a screen reader sees it, through Qt's
// accessibility framework: its role, name, description, value and extent on
// screen, and for buttons a press action that clicks it. The form's own
// accessible object lists these, in creation order, as its children.
class ComponentAccessible : public LeafAccessible,
                            public QAccessibleActionInterface,
                            public QAccessibleValueInterface {
public:
    explicit ComponentAccessible(Component& component);

    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // Action: a button is pressed as a click would press it.
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // Value: a level's value out of its maximum.
    QVariant currentValue() const override;
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override { return 1; }

private:
    Component& m_component;
};

// The component's accessible object, made and registered the first time it
// is asked for; none for a hidden component.
QAccessibleInterface* accessibleOf(Component& component);

// Tells a running screen reader what changed between `old` and the
// component's accessible info now.
void announceAccessibleChange(Component& component, const AccessibleInfo& old);

// Drops the component's accessible object: the component is going.
void forgetAccessible(Component& component);

} // namespace toolkit
