// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MouseRouter.h"

#include <cstdlib>
#include <utility>

namespace toolkit {

MouseRouter::MouseRouter(HitTest hitTest, int doubleClickMs, int doubleClickDistance)
    : m_hitTest(std::move(hitTest))
    , m_doubleClickMs(doubleClickMs)
    , m_doubleClickDistance(doubleClickDistance)
{
}

std::vector<MouseRouter::Event> MouseRouter::handle(const Message& message)
{
    std::vector<Event> events;
    using Kind = Message::Kind;
    if (message.kind == Kind::LeftWindow) {
        // The pointer is gone (or another window took the mouse): nothing stays
        // hovered or captured, and a half-made click is forgotten.
        m_captured = kNone;
        m_buttonsHeld = 0;
        m_leftPressClicks = false;
        moveHoverTo(kNone, events);
        return events;
    }
    if (message.pointer == Pointer::Touch)
        return handleTouch(message);
    if (m_captured == kNone)
        moveHoverTo(m_hitTest(message.x, message.y), events);
    if (message.kind == Kind::Press)
        press(message, events);
    else if (message.kind == Kind::Release)
        release(message, events);
    return events;
}

std::vector<MouseRouter::Event> MouseRouter::handleTouch(const Message& message)
{
    // A finger resting or sliding hovers nothing: only its taps do.
    std::vector<Event> events;
    if (message.kind == Message::Kind::Press) {
        if (m_buttonsHeld == 0)
            tap(message, events);
        else
            press(message, events);
    } else if (message.kind == Message::Kind::Release) {
        release(message, events);
    }
    return events;
}

void MouseRouter::tap(const Message& message, std::vector<Event>& events)
{
    const int landed = m_hitTest(message.x, message.y);
    const bool showing = landed == m_hovered;
    moveHoverTo(landed, events);
    const bool revealsOnHover = landed != kNone && (!m_showsOnHover || m_showsOnHover(landed));
    if (showing || !revealsOnHover) {
        press(message, events);
        return;
    }
    // This tap only shows what the pointer's hover would: it clicks nothing,
    // and the tap that clicks next is no second press of a pair.
    ++m_buttonsHeld;
    m_captured = landed;
    m_leftPressClicks = false;
    m_previousPress = {};
}

void MouseRouter::moveHoverTo(int component, std::vector<Event>& events)
{
    if (component == m_hovered)
        return;
    const int previous = std::exchange(m_hovered, component);
    if (previous != kNone)
        events.push_back({Event::Kind::Leave, previous});
    if (component != kNone)
        events.push_back({Event::Kind::Enter, component});
}

void MouseRouter::press(const Message& message, std::vector<Event>&)
{
    if (m_buttonsHeld++ == 0)
        m_captured = m_hovered;
    if (message.button != Button::Left)
        return;
    const int component = m_captured;
    if (isDoubleClick(message, component)) {
        // The second press of a pair clicks nothing, and the next press starts a new pair.
        m_leftPressClicks = false;
        m_previousPress = {};
        return;
    }
    m_leftPressClicks = component != kNone;
    m_previousPress = {true, component, message.x, message.y, message.timeMs};
}

void MouseRouter::release(const Message& message, std::vector<Event>& events)
{
    if (m_buttonsHeld == 0)
        return;  // a release whose press went elsewhere (a message box, another window)
    const int capturedBy = m_captured;
    if (message.button == Button::Left && std::exchange(m_leftPressClicks, false)
        && capturedBy != kNone && m_hitTest(message.x, message.y) == capturedBy) {
        events.push_back({Event::Kind::Click, capturedBy});
    }
    if (--m_buttonsHeld == 0) {
        m_captured = kNone;
        // A lifted finger leaves the hover where its tap put it.
        if (message.pointer == Pointer::Mouse)
            moveHoverTo(m_hitTest(message.x, message.y), events);
    }
}

bool MouseRouter::isDoubleClick(const Message& message, int component) const
{
    const PreviousPress& p = m_previousPress;
    return p.valid && component != kNone && p.component == component
        && message.timeMs - p.timeMs <= m_doubleClickMs
        && std::abs(message.x - p.x) <= m_doubleClickDistance
        && std::abs(message.y - p.y) <= m_doubleClickDistance;
}

} // namespace toolkit
