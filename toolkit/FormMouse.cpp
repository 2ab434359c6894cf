// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The form feeding its mouse router: Qt's mouse events in, as messages in
// logical pixels, and the router's enter, leave and click events out to the
// components' handlers. A touch screen's taps reach the form as the mouse
// events Qt makes of them; they are told apart by the device that made them,
// so that the router can give them the rules of a finger.

#include "Form.h"

#include "HandlerCall.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPointingDevice>
#include <cmath>

namespace toolkit {

namespace {

MouseRouter::Button buttonOf(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return MouseRouter::Button::Left;
    case Qt::RightButton: return MouseRouter::Button::Right;
    case Qt::MiddleButton: return MouseRouter::Button::Middle;
    default: return MouseRouter::Button::None;
    }
}

// Mouse events that Qt or the system made of something else come from a
// touch screen's finger (an interactive whiteboard's too) or from a pen; a
// pen hovers as a mouse does. The device alone does not tell a finger: Qt
// makes the move that brings the pointer to a tap's place as the core
// pointer's.
MouseRouter::Pointer pointerOf(const QMouseEvent& event)
{
    using Type = QPointingDevice::PointerType;
    const QPointingDevice* device = event.pointingDevice();
    const Type type = device ? device->pointerType() : Type::Generic;
    const bool byPen = type == Type::Pen || type == Type::Eraser || type == Type::Cursor;
    const bool byFinger = event.source() != Qt::MouseEventNotSynthesized && !byPen;
    return byFinger ? MouseRouter::Pointer::Touch : MouseRouter::Pointer::Mouse;
}

MouseRouter::Message messageOf(MouseRouter::Message::Kind kind, const QPointF& position,
                               Qt::MouseButton button, quint64 timestamp, MouseRouter::Pointer pointer)
{
    return {kind, static_cast<int>(std::floor(position.x())), static_cast<int>(std::floor(position.y())),
            buttonOf(button), static_cast<long long>(timestamp), pointer};
}

} // namespace

bool Form::eventFilter(QObject* watched, QEvent* event)
{
    // The pointer came onto a windowed component: the painted ones no longer have it.
    if (event->type() == QEvent::Enter && watched != this)
        route({MouseRouter::Message::Kind::LeftWindow});
    return QWidget::eventFilter(watched, event);
}

int Form::hitTest(int x, int y) const
{
    for (int i = static_cast<int>(m_components.size()) - 1; i >= 0; --i) {
        const Component& c = *m_components[i];
        if (!c.isWindowed() && c.isVisible() && c.isEnabled() && c.hitBounds().contains(x, y))
            return i;
    }
    return MouseRouter::kNone;
}

void Form::route(const MouseRouter::Message& message)
{
    for (const MouseRouter::Event& event : m_router.handle(message)) {
        Component& c = *m_components[event.component];
        Handler& handler = event.kind == MouseRouter::Event::Kind::Enter   ? c.onMouseEnter
                         : event.kind == MouseRouter::Event::Kind::Leave ? c.onMouseLeave
                                                                         : c.onClick;
        callHandler(handler, c);
    }
}

bool Form::showsOnHover(int component) const
{
    return static_cast<bool>(m_components[component]->onMouseEnter);
}

void Form::routeAt(MouseRouter::Message::Kind kind, const QPointF& windowPosition, Qt::MouseButton button,
                   quint64 timestamp, MouseRouter::Pointer pointer)
{
    route(messageOf(kind, fromWindow(windowPosition), button, timestamp, pointer));
}

void Form::mouseMoveEvent(QMouseEvent* e)
{
    routeAt(MouseRouter::Message::Kind::Move, e->position(), Qt::NoButton, e->timestamp(), pointerOf(*e));
}

void Form::mousePressEvent(QMouseEvent* e)
{
    routeAt(MouseRouter::Message::Kind::Press, e->position(), e->button(), e->timestamp(), pointerOf(*e));
}

void Form::mouseDoubleClickEvent(QMouseEvent* e)
{
    // The router tells single from double presses itself, from their times and places.
    mousePressEvent(e);
}

void Form::mouseReleaseEvent(QMouseEvent* e)
{
    routeAt(MouseRouter::Message::Kind::Release, e->position(), e->button(), e->timestamp(), pointerOf(*e));
}

void Form::wheelEvent(QWheelEvent* e)
{
    routeAt(MouseRouter::Message::Kind::Wheel, e->position(), Qt::NoButton, e->timestamp());
}

void Form::leaveEvent(QEvent*)
{
    // A box opening over a still pointer is not the pointer leaving: what it
    // hovers stays hovered until the box closes and unblocks the form.
    if (rect().contains(mapFromGlobal(QCursor::pos())))
        return;
    route({MouseRouter::Message::Kind::LeftWindow});
}

bool Form::event(QEvent* event)
{
    // A modal box that blocked the form has closed, whoever opened it.
    if (event->type() == QEvent::WindowUnblocked)
        pointerMayHaveMoved();
    return QWidget::event(event);
}

void Form::pointerMayHaveMoved()
{
    // The pointer may have moved while the box was open: the form learns
    // where it is now, and what it left is left only if it really did.
    const QPoint global = QCursor::pos();
    const QPoint local = mapFromGlobal(global);
    if (rect().contains(local) && !childAt(local))  // on the form itself, not on one of its buttons
        routeAt(MouseRouter::Message::Kind::Move, local, Qt::NoButton, 0);
    else
        route({MouseRouter::Message::Kind::LeftWindow});
}

} // namespace toolkit
