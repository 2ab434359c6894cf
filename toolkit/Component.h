#pragma once

#include "Sender.h"

#include <QRect>
#include <QString>

class QPainter;

namespace toolkit {

class Form;

// What every component of a form shares: a name, a rectangle in the form's
// logical (96-DPI) pixels, visibility, and the event slots a description binds.
// Non-windowed components are painted by their form in creation order.
class Component : public Sender {
public:
    Component(Form& form, QString name, QRect bounds);
    ~Component() override = default;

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
    virtual void paint(QPainter&) const {}

    Handler onClick;
    Handler onMouseEnter;
    Handler onMouseLeave;

protected:
    // Moves or resizes, and repaints both what is uncovered and what is covered.
    void setBounds(const QRect& bounds);
    Form& form() const { return m_form; }

private:
    Form& m_form;
    QString m_name;
    QRect m_bounds;
    bool m_visible = true;
    bool m_enabled = true;
};

} // namespace toolkit
