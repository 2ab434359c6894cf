// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Component.h"

#include "ComponentAccessible.h"
#include "Form.h"
#include "HandlerCall.h"

namespace toolkit {

Component::Component(Form& form, QString name, QRect bounds)
    : m_form(form), m_name(std::move(name)), m_bounds(bounds)
{
}

Component::~Component()
{
    forgetAccessible(*this);
}

void Component::setBounds(const QRect& bounds)
{
    if (bounds == m_bounds)
        return;
    const QRect old = std::exchange(m_bounds, bounds);
    m_form.updateLogical(QRegion(old) | QRegion(bounds));
}

void Component::setAccessibleInfo(const AccessibleInfo& info)
{
    const AccessibleInfo old = std::exchange(m_accessible, info);
    announceAccessibleChange(*this, old);
}

void Component::click()
{
    callHandler(onClick, *this);
}

} // namespace toolkit
