// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ComponentAccessible.h"

#include "Form.h"

#include <QAccessible>
#include <QHash>
#include <QPointer>
#include <QWindow>

namespace toolkit {

namespace {

// The registered accessible objects of the components that have one.
QHash<const Component*, QAccessible::Id>& registered()
{
    static QHash<const Component*, QAccessible::Id> ids;
    return ids;
}

using Role = AccessibleInfo::Role;

} // namespace

ComponentAccessible::ComponentAccessible(Component& component) : m_component(component) {}

QWindow* ComponentAccessible::window() const
{
    return m_component.form().window()->windowHandle();
}

QAccessibleInterface* ComponentAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(&m_component.form());
}

QString ComponentAccessible::text(QAccessible::Text t) const
{
    const AccessibleInfo& info = m_component.accessibleInfo();
    switch (t) {
    case QAccessible::Name: return info.name;
    case QAccessible::Description: return info.description;
    case QAccessible::Value: return info.value;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Unique in the program, as the component's name is in its form; Qt
    // would otherwise name every painted component after the form alone.
    case QAccessible::Identifier: return m_component.form().objectName() + u'.' + m_component.name();
#endif
    default: return {};
    }
}

QRect ComponentAccessible::rect() const
{
    const Form& form = m_component.form();
    return form.toScreen(form.toWindow(m_component.accessibleExtent()));
}

QAccessible::Role ComponentAccessible::role() const
{
    switch (m_component.accessibleInfo().role) {
    case Role::Button: return QAccessible::Button;
    case Role::Text: return QAccessible::StaticText;
    case Role::Heading: return QAccessible::Heading;
    case Role::Picture: return QAccessible::Graphic;
    // Text that also has a value: screen readers read a progress bar only as
    // a percentage, and a level is told in its own units.
    case Role::Level: return QAccessible::StaticText;
    case Role::Hidden: break;
    }
    return QAccessible::NoRole;
}

QAccessible::State ComponentAccessible::state() const
{
    QAccessible::State state;
    state.invisible = !m_component.form().isVisible() || !m_component.isVisible();
    state.disabled = !m_component.isEnabled();
    state.readOnly = m_component.accessibleInfo().role != Role::Button;
    return state;
}

void* ComponentAccessible::interface_cast(QAccessible::InterfaceType type)
{
    const Role role = m_component.accessibleInfo().role;
    if (type == QAccessible::ActionInterface && role == Role::Button)
        return static_cast<QAccessibleActionInterface*>(this);
    if (type == QAccessible::ValueInterface && role == Role::Level)
        return static_cast<QAccessibleValueInterface*>(this);
    return nullptr;
}

QStringList ComponentAccessible::actionNames() const
{
    return {pressAction()};
}

void ComponentAccessible::doAction(const QString& actionName)
{
    if (actionName != pressAction())
        return;
    // Later, from the event loop: a click may open a modal box, and the
    // screen reader that asked must get its answer first.
    QPointer<Form> form(&m_component.form());
    const QString name = m_component.name();
    QMetaObject::invokeMethod(
        form, [form, name] {
            if (Component* c = form ? form->findComponent(name) : nullptr)
                c->click();
        },
        Qt::QueuedConnection);
}

QVariant ComponentAccessible::currentValue() const
{
    return m_component.accessibleInfo().level;
}

QVariant ComponentAccessible::maximumValue() const
{
    return m_component.accessibleInfo().levelMaximum;
}

QVariant ComponentAccessible::minimumValue() const
{
    return 0;
}

QAccessibleInterface* accessibleOf(Component& component)
{
    if (component.accessibleInfo().role == Role::Hidden)
        return nullptr;
    if (const auto it = registered().constFind(&component); it != registered().constEnd())
        return QAccessible::accessibleInterface(*it);
    auto* interface = new ComponentAccessible(component);
    registered().insert(&component, QAccessible::registerAccessibleInterface(interface));
    return interface;
}

void announceAccessibleChange(Component& component, const AccessibleInfo& old)
{
    // With no screen reader listening nothing is told, and no accessible
    // object is made before one asks for it.
    if (!QAccessible::isActive())
        return;
    const AccessibleInfo& now = component.accessibleInfo();
    QAccessibleInterface* interface = accessibleOf(component);
    if (!interface)
        return;
    if (now.name != old.name) {
        QAccessibleEvent event(interface, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    // A text's value is in its name; a level tells its value apart.
    if (now.role == Role::Level && now.level != old.level) {
        QAccessibleValueChangeEvent event(interface, now.level);
        QAccessible::updateAccessibility(&event);
    }
}

void forgetAccessible(Component& component)
{
    if (const auto it = registered().find(&component); it != registered().end()) {
        QAccessible::deleteAccessibleInterface(*it);
        registered().erase(it);
    }
}

} // namespace toolkit
