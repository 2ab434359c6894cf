// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Sender.h"

#include <QRect>
#include <QString>

class QPainter;
class QWidget;

namespace toolkit {

class Form;

// What a screen reader is told of a component. The form says nothing of the
// hidden ones; a level is a value out of its maximum (a battery's charge).
struct AccessibleInfo {
    enum class Role { Hidden, Button, Text, Heading, Picture, Level };
    Role role = Role::Hidden;
    QString name{};
    QString description{};
    QString value{};  // the text a Text shows, or a Level's value as text
    int level = 0;
    int levelMaximum = 0;
    bool operator==(const AccessibleInfo&) const = default;

    // `description` is what it does beyond its name ("key 2").
    static AccessibleInfo button(QString name, QString description = {});
    // Text read out by `name` ("Score: 12 points") that shows `shown` ("12").
    static AccessibleInfo text(QString name, QString shown);
    static AccessibleInfo heading(QString name);
    static AccessibleInfo picture(QString name = {});
    // `value` reads `level` out of `maximum` as words ("40 percent").
    static AccessibleInfo levelOf(QString name, int level, int maximum, QString value);
};

// What every component of a form shares: a name, a rectangle in the form's
// logical (96-DPI) pixels, whether it is visible and enabled, and the event
// slots a description binds. The form asks each what it is (windowed,
// holding a picture, taking the focus) and never its class. Non-windowed
// components are painted by their form in creation order; a hidden one is
// neither painted nor hit, a disabled one is painted but takes no mouse.
class Component : public Sender {
public:
    Component(Form& form, QString name, QRect bounds);
    ~Component() override;

    const QString& name() const { return m_name; }
    QString senderName() const override { return m_name; }

    QRect bounds() const { return m_bounds; }
    // Where the component takes the mouse: its rectangle, unless it says otherwise.
    virtual QRect hitBounds() const { return m_bounds; }

    // Both hold for a new component. A windowed component's widget follows
    // them; a painted one is repainted when its visibility changes.
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    // Windowed components are real child widgets above everything painted;
    // they take their own mouse and keys, and the form does not paint them.
    bool isWindowed() const { return childWidget() != nullptr; }
    virtual QWidget* childWidget() const { return nullptr; }

    // Whether Tab reaches it; components that do are visited by rising tab
    // order, those of equal order in creation order.
    virtual bool takesFocus() const { return false; }
    int tabOrder() const { return m_tabOrder; }
    void setTabOrder(int order) { m_tabOrder = order; }

    // A component holding a picture fits it for a device-pixel ratio ahead of
    // its first paint, so that a picture that does not decode stops the start
    // instead of leaving an empty box. FormError when it does not decode.
    virtual bool holdsPicture() const { return false; }
    virtual void preparePicture(qreal /*devicePixelRatio*/) const {}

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
    int m_tabOrder = -1;
    AccessibleInfo m_accessible;
    QRect m_accessibleExtent;
};

} // namespace toolkit
