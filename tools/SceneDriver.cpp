// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SceneDriver.h"

#include "Button.h"
#include "Form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <cmath>

namespace {

// Far beyond any platform's double-click time.
constexpr long long kApart = 5000;

} // namespace

// The driver keeps a reference to the form and owns nothing, so the form must outlive it.
SceneDriver::SceneDriver(toolkit::Form& form) : m_form(form) {}

// Delivery is synchronous: the target's handlers have run when this returns. The target must be a
// widget, since the cast is unchecked, and either the form itself or a descendant of it, as
// mapFrom() requires.
void SceneDriver::sendMouse(QObject* target, int type, QPointF position, Qt::MouseButton button,
                            Qt::MouseButtons buttons)
{
    QWidget* widget = static_cast<QWidget*>(target);
    const QPointF local = widget->mapFrom(&m_form, position);
    QMouseEvent event(static_cast<QEvent::Type>(type), local, widget->mapToGlobal(local),
                      button, buttons, Qt::NoModifier);
    // Events carry the driver's own clock, so the gaps between them don't depend on how fast the
    // calls run.
    event.setTimestamp(static_cast<quint64>(m_timeMs));
    QApplication::sendEvent(target, &event);
}

QPointF SceneDriver::inWindow(QPoint logical) const
{
    // Logical (10, 20) goes in as (10.5, 20.5): a corner would lie on the border with the
    // neighbouring pixels.
    return m_form.toWindow(QPointF(logical) + QPointF(0.5, 0.5));
}

void SceneDriver::moveTo(QPoint position)
{
    m_timeMs += 10;
    sendMouse(&m_form, QEvent::MouseMove, inWindow(position), Qt::NoButton, m_held);
}

void SceneDriver::press(QPoint position, Qt::MouseButton button)
{
    m_timeMs += 10;
    // Updated before sending, because a press event's button set includes the button going down;
    // in release() it already lacks the one going up.
    m_held |= button;
    sendMouse(&m_form, QEvent::MouseButtonPress, inWindow(position), button, m_held);
}

void SceneDriver::release(QPoint position, Qt::MouseButton button)
{
    m_timeMs += 10;
    m_held &= ~button;
    sendMouse(&m_form, QEvent::MouseButtonRelease, inWindow(position), button, m_held);
}

void SceneDriver::click(QPoint position)
{
    // From 1,000,000, a first click presses at 1,005,020 and a second at 1,010,050.
    m_timeMs += kApart;
    moveTo(position);
    press(position);
    release(position);
}

QPoint SceneDriver::pointOnNoComponent() const
{
    const auto answers = [this](QPoint p) {
        for (const auto& c : m_form.components()) {
            // Components with their own widget don't count: moveTo() sends straight to the form,
            // whatever widget covers the point.
            if (!c->isWindowed() && c->hitBounds().contains(p) && (c->onMouseEnter || c->onMouseLeave || c->onClick))
                return true;
        }
        return false;
    };
    // Searched from the bottom-right corner, where the window's edge strips
    // usually lie; every fourth pixel is close enough.
    const QPointF topLeft = m_form.fromWindow(QPointF(0, 0));
    const QPointF bottomRight = m_form.fromWindow(QPointF(m_form.width(), m_form.height()));
    // Rounding inward keeps only whole logical pixels, and QRect's corners are inclusive: a bottom
    // edge at 100.5 gives 99 as the last row.
    const QRect client(QPoint(static_cast<int>(std::ceil(topLeft.x())), static_cast<int>(std::ceil(topLeft.y()))),
                       QPoint(static_cast<int>(std::floor(bottomRight.x())) - 1,
                              static_cast<int>(std::floor(bottomRight.y())) - 1));
    for (int y = client.bottom(); y >= client.top(); y -= 4) {
        for (int x = client.right(); x >= client.left(); x -= 4) {
            if (!answers({x, y}))
                return {x, y};
        }
    }
    // Every point of the window answers: just beyond its top-left corner no
    // component does.
    return client.topLeft() - QPoint(1, 1);
}

void SceneDriver::moveOffComponents()
{
    moveTo(pointOnNoComponent());
}

void SceneDriver::clickComponent(const QString& name)
{
    const toolkit::Component* c = m_form.findComponent(name);
    if (!c)
        return;
    // This comes before the bounds are read below, so they are taken with the pointer already
    // away.
    moveOffComponents();
    if (const auto* button = dynamic_cast<const toolkit::Button*>(c)) {
        QPushButton& widget = button->widget();
        // geometry() is relative to the button's parent, which matches the window position
        // sendMouse() takes when that parent is the form.
        const QPointF centre = widget.geometry().center();
        m_timeMs += kApart;
        sendMouse(&widget, QEvent::MouseButtonPress, centre, Qt::LeftButton, Qt::LeftButton);
        sendMouse(&widget, QEvent::MouseButtonRelease, centre, Qt::LeftButton, Qt::NoButton);
        return;
    }
    // Hover first, then click where the pointer already is: the centre of the
    // component as it stood before the hover changed it.
    const QPoint inside = c->bounds().center();
    moveTo(inside);
    click(inside);
}

void SceneDriver::pressKey(Qt::Key key)
{
    // The application has no focus widget while none of its windows is active; the form still
    // remembers which child would get the focus.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : m_form.focusWidget();
    if (!target)
        target = &m_form;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_Space ? " " : QString());
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, key == Qt::Key_Space ? " " : QString());
    QApplication::sendEvent(target, &release);
}

QImage SceneDriver::render() const
{
    // grab() paints the form and its children into a pixmap, so nothing needs to be visible on a
    // screen.
    return m_form.grab().toImage();
}
