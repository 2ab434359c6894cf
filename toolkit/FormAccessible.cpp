// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FormAccessible.h"

#include "AnnouncementAccessible.h"
#include "ButtonAccessible.h"
#include "ComponentAccessible.h"
#include "Form.h"

namespace toolkit {

namespace {

// Presents a form to screen readers by listing its children afresh for each question.
// installFormAccessibility gives Qt this factory, which answers a Form with a FormAccessible and
// passes other objects on to formButtonAccessible. Counting, indexing and hit testing all go
// through children(), so their indexes agree as long as the components stay unchanged between
// calls.
QAccessibleInterface* formFactory(const QString&, QObject* object)
{
    if (auto* form = qobject_cast<Form*>(object))
        return new FormAccessible(*form);
    return formButtonAccessible(object);
}

} // namespace

FormAccessible::FormAccessible(Form& form) : QAccessibleWidget(&form, QAccessible::Window) {}

Form& FormAccessible::form() const
{
    return *static_cast<Form*>(widget());
}

QList<QAccessibleInterface*> FormAccessible::children() const
{
    QList<QAccessibleInterface*> list;
    for (const auto& c : form().components()) {
        QAccessibleInterface* interface = nullptr;
        if (QWidget* widget = c->childWidget())
            interface = QAccessible::queryAccessibleInterface(widget);
        else
            interface = accessibleOf(*c);
        // A component without an interface takes no index: if the second of three has none, the
        // third becomes child 1.
        if (interface)
            list.append(interface);
    }
    // The announcement object comes last, after the components, so childAt tests it first.
    list.append(&announcementOf(form()));
    return list;
}

int FormAccessible::childCount() const
{
    return static_cast<int>(children().size());
}

QAccessibleInterface* FormAccessible::child(int index) const
{
    const QList<QAccessibleInterface*> list = children();
    return index >= 0 && index < list.size() ? list[index] : nullptr;
}

int FormAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // The cast only serves the pointer comparison; an interface not in the list gives -1.
    return static_cast<int>(children().indexOf(const_cast<QAccessibleInterface*>(child)));
}

QAccessibleInterface* FormAccessible::childAt(int x, int y) const
{
    // The topmost first, as the mouse finds them.
    const QList<QAccessibleInterface*> list = children();
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if ((*it)->rect().contains(x, y))
            return *it;
    }
    return nullptr;
}

QRect FormAccessible::rect() const
{
    return form().toScreen(form().rect());
}

void installFormAccessibility()
{
    // The static initialiser runs once, so every Form constructor may call this.
    static const bool installed = [] {
        QAccessible::installFactory(formFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace toolkit
