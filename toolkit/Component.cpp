// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Component.h"

#include "ComponentAccessible.h"
#include "Form.h"
#include "HandlerCall.h"

#include <QWidget>

namespace toolkit {

// Each of these factories fills only the fields its role uses; the rest keep their defaults, so
// two infos built alike compare equal.
AccessibleInfo AccessibleInfo::button(QString name, QString description)
{
    AccessibleInfo info;
    info.role = Role::Button;
    info.name = std::move(name);
    info.description = std::move(description);
    return info;
}

AccessibleInfo AccessibleInfo::text(QString name, QString shown)
{
    AccessibleInfo info;
    info.role = Role::Text;
    info.name = std::move(name);
    info.value = std::move(shown);
    return info;
}

AccessibleInfo AccessibleInfo::heading(QString name)
{
    AccessibleInfo info;
    info.role = Role::Heading;
    info.name = std::move(name);
    return info;
}

AccessibleInfo AccessibleInfo::picture(QString name)
{
    AccessibleInfo info;
    info.role = Role::Picture;
    info.name = std::move(name);
    return info;
}

// The numbers are stored as given, with no clamping: level 40 of maximum 100 goes with a value
// such as "40 percent", and the caller keeps the two in step.
AccessibleInfo AccessibleInfo::levelOf(QString name, int level, int maximum, QString value)
{
    AccessibleInfo info;
    info.role = Role::Level;
    info.name = std::move(name);
    info.value = std::move(value);
    info.level = level;
    info.levelMaximum = maximum;
    return info;
}

Component::Component(Form& form, QString name, QRect bounds)
    : m_form(form), m_name(std::move(name)), m_bounds(bounds)
{
}

// The derived part is already destroyed here, so a virtual call made on this object now reaches
// Component's own version.
Component::~Component()
{
    forgetAccessible(*this);
}

void Component::setBounds(const QRect& bounds)
{
    if (bounds == m_bounds)
        return;
    // The new rectangle is stored before the repaint is requested. A child widget's geometry is
    // not touched here.
    const QRect old = std::exchange(m_bounds, bounds);
    m_form.updateLogical(QRegion(old) | QRegion(bounds));
}

void Component::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    // Qt repaints around a real widget by itself; a painted component has to have its rectangle
    // repainted by the form.
    if (QWidget* widget = childWidget())
        widget->setVisible(visible);
    else
        m_form.updateLogical(m_bounds);
}

// For a painted component only the flag changes: no repaint is requested.
void Component::setEnabled(bool enabled)
{
    m_enabled = enabled;
    if (QWidget* widget = childWidget())
        widget->setEnabled(enabled);
}

void Component::setAccessibleInfo(const AccessibleInfo& info)
{
    // The new info is in place before the announcement, which gets the old one to compare with
    // what accessibleInfo() now returns.
    const AccessibleInfo old = std::exchange(m_accessible, info);
    announceAccessibleChange(*this, old);
}

// Button makes this same call when its widget is clicked, so both routes run the one handler with
// the component as sender.
void Component::click()
{
    callHandler(onClick, *this);
}

} // namespace toolkit
