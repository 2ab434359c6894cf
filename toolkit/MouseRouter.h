// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace toolkit {

// Decides, from raw mouse messages, which component the pointer is on and
// which enter, leave and click events that gives. It holds no widget: the
// caller answers "which component is topmost here" and receives the events,
// so the whole behaviour can be tested with tables of messages.
//
// Enter and leave are worked out only when a message arrives; a component
// that grows or shrinks under a still pointer notices on the next message.
//
// A finger on a touch screen has no hover: a tap hovers what it lands on,
// and clicks it only if that was hovered already, or if hovering it shows
// nothing (the convention of mobile browsers for what a pointer reveals on
// hover). A tap elsewhere moves the hover there, or drops it on nothing.
class MouseRouter {
public:
    static constexpr int kNone = -1;

    enum class Button { None, Left, Right, Middle };
    // What made the message: a mouse (or a pen, a touchpad) or a finger.
    enum class Pointer { Mouse, Touch };

    struct Message {
        enum class Kind { Move, Press, Release, Wheel, LeftWindow } kind;
        int x = 0;
        int y = 0;
        Button button = Button::None;
        long long timeMs = 0;
        Pointer pointer = Pointer::Mouse;
    };

    struct Event {
        enum class Kind { Enter, Leave, Click } kind;
        int component;
        bool operator==(const Event&) const = default;
    };

    // Returns the index of the topmost visible, enabled component at (x, y), or kNone.
    using HitTest = std::function<int(int x, int y)>;
    // Whether hovering the component shows something, so that a tap on it
    // first shows that instead of clicking.
    using ShowsOnHover = std::function<bool(int component)>;

    MouseRouter(HitTest hitTest, int doubleClickMs, int doubleClickDistance = 3);

    // The events this message gives, in the order they are to be delivered.
    // The router's own state is settled before it returns, so a handler that
    // runs a nested event loop may safely feed it further messages.
    std::vector<Event> handle(const Message& message);

    // Without one, every component is taken to show something on hover.
    void setShowsOnHover(ShowsOnHover showsOnHover) { m_showsOnHover = std::move(showsOnHover); }

private:
    std::vector<Event> handleTouch(const Message& message);
    void moveHoverTo(int component, std::vector<Event>& events);
    void press(const Message& message, std::vector<Event>& events);
    void tap(const Message& message, std::vector<Event>& events);
    void release(const Message& message, std::vector<Event>& events);
    bool isDoubleClick(const Message& message, int component) const;

    struct PreviousPress {
        bool valid = false;
        int component = kNone;
        int x = 0;
        int y = 0;
        long long timeMs = 0;
    };

    HitTest m_hitTest;
    ShowsOnHover m_showsOnHover;
    int m_doubleClickMs;
    int m_doubleClickDistance;
    int m_hovered = kNone;
    int m_captured = kNone;      // the component that keeps the mouse while buttons are held
    int m_buttonsHeld = 0;
    bool m_leftPressClicks = false;  // the left press was a single click, not the second of a pair
    PreviousPress m_previousPress;
};

} // namespace toolkit
