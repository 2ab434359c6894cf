// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Sender.h"

#include <QRect>
#include <QString>

class QPainter;

namespace toolkit {

class Form;

// What a screen reader is told of a component. The form says nothing of the
// hidden ones; a level is a value out of its maximum (a tank's liters left).
struct AccessibleInfo {
    enum class Role { Hidden, Button, Text, Heading, Picture, Level };
    Role role = Role::Hidden;
    QString name{};
    QString description{};
    QString value{};  // the text a Text shows, or a Level's value as text
    int level = 0;
    int levelMaximum = 0;
    bool operator==(const AccessibleInfo&) const = default;
};

// What every component of a form shares: a name, a rectangle in the form's
// logical (96-DPI) pixels, visibility, and the event slots a description binds.
// Non-windowed components are painted by their form in creation order.
class Component : public Sender {
public:
    Component(Form& form, QString name, QRect bounds);
    ~Component() override;

    const QString& name() const { return m_name; }
    QString senderName() const override { return m_name; }

    QRect bounds() const { return m_bounds; }
    // Where the component takes the mouse: its rectangle, unless it says otherwise.
    virtual QRect hitBounds() const { return m_bounds; }
    bool isVisible() const { return m_visible; }
    bool isEnabled() const { return m_enabled; }

    // Windowed components are real child widgets above everything painted;
    // they take their own mouse and keys.
    virtual bool isWindowed() const { return false; }

    // What a screen reader is told of the component. Setting it tells a
    // running screen reader of a new name or value.
    const AccessibleInfo& accessibleInfo() const { return m_accessible; }
    void setAccessibleInfo(const AccessibleInfo& info);
    // Where the component stands for a screen reader, when not its rectangle.
    void setAccessibleExtent(const QRect& extent) { m_accessibleExtent = extent; }
    QRect accessibleExtent() const { return m_accessibleExtent.isNull() ? m_bounds : m_accessibleExtent; }

    // Clicks it as the mouse would, through its OnClick handler.
    void click();
    virtual void paint(QPainter&) const {}

    Handler onClick;
    Handler onMouseEnter;
    Handler onMouseLeave;

    Form& form() const { return m_form; }

protected:
    // Moves or resizes, and repaints both what is uncovered and what is covered.
    void setBounds(const QRect& bounds);

private:
    Form& m_form;
    QString m_name;
    QRect m_bounds;
    bool m_visible = true;
    bool m_enabled = true;
    AccessibleInfo m_accessible;
    QRect m_accessibleExtent;
};

} // namespace toolkit
