// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MouseRouter.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using toolkit::MouseRouter;
using Kind = MouseRouter::Message::Kind;
using Button = MouseRouter::Button;
using Pointer = MouseRouter::Pointer;
using Ev = MouseRouter::Event;

struct Rect {
    int x, y, w, h;
    bool contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

// One step of a scenario: a message, or a component changing size under the pointer.
struct Step {
    Kind kind;
    // In a resize step this is the new width and not a position.
    int x = 0;
    int y = 0;
    Button button = Button::None;
    // In the unit of kDoubleClickMs. Only presses and releases carry a real time; the other steps
    // pass 0 even between later presses, so the pairing of clicks cannot rest on them.
    long long t = 0;
    // The whole answer wanted, in order. Left empty it is still checked: the router must then give
    // no event at all.
    std::vector<Ev> expected;
    // The default is -1 because 0 is a component's own number.
    int resize = -1;  // when >= 0: component `resize` gets width x, and no message is sent
    // Last, so that mouse steps can leave it out. The steps are filled by position, which is why
    // the finger helpers must spell out -1 for `resize` to reach it.
    Pointer pointer = Pointer::Mouse;
};

} // namespace

namespace toolkit {
// Declared in toolkit, the namespace of Event, so that GoogleTest finds it by argument-dependent
// lookup when it prints a failed comparison. The unnamed namespace is closed and reopened around
// it for this reason.
std::ostream& operator<<(std::ostream& out, const MouseRouter::Event& e)
{
    // Indexed by the enumerator's value: the order must match Event::Kind, and a kind added there
    // needs a word here, or the index runs past the array.
    const char* kinds[] = {"enter", "leave", "click"};
    return out << kinds[static_cast<int>(e.kind)] << "(" << e.component << ")";
}
} // namespace toolkit

namespace {

// The numbers given to these three helpers are indices into the test's `rects`.
Ev enter(int c) { return {Ev::Kind::Enter, c}; }
Ev leave(int c) { return {Ev::Kind::Leave, c}; }
Ev click(int c) { return {Ev::Kind::Click, c}; }

// Carries no button even in the middle of a drag, so the router has to remember from the press
// that a button is held.
Step move(int x, int y, std::vector<Ev> e = {}) { return {Kind::Move, x, y, Button::None, 0, e}; }
// The button comes after the events, so a step for another button must give its events too, as in
// down(10, 10, 1000, {}, Button::Right).
Step down(int x, int y, long long t, std::vector<Ev> e = {}, Button b = Button::Left)
{
    return {Kind::Press, x, y, b, t, e};
}
Step up(int x, int y, long long t, std::vector<Ev> e = {}, Button b = Button::Left)
{
    return {Kind::Release, x, y, b, t, e};
}
Step wheel(int x, int y, std::vector<Ev> e = {}) { return {Kind::Wheel, x, y, Button::None, 0, e}; }
// The position 0, 0 is only filler, yet it lies inside component 0. No scenario expects an enter
// from it, so the router must not look up a component for this message.
Step gone(std::vector<Ev> e = {}) { return {Kind::LeftWindow, 0, 0, Button::None, 0, e}; }
// The width travels in x, and Kind::Move is a filler that the test loop never sends.
Step widen(int component, int width) { return {Kind::Move, width, 0, Button::None, 0, {}, component}; }

// A finger on a touch screen, as Qt hands it on: a move to where it lands, a
// left press and a left release.
Step fingerTo(int x, int y, std::vector<Ev> e = {})
{
    return {Kind::Move, x, y, Button::None, 0, e, -1, Pointer::Touch};
}
// Hovering by touch changes here and not in fingerTo: the scenarios expect no event from a
// finger's move, and the leave and enter come with the press.
Step fingerDown(int x, int y, long long t, std::vector<Ev> e = {})
{
    return {Kind::Press, x, y, Button::Left, t, e, -1, Pointer::Touch};
}
// A click is expected only when the press landed on a component already hovered, or on one that
// shows nothing on hover, and the finger lifts over it.
Step fingerUp(int x, int y, long long t, std::vector<Ev> e = {})
{
    return {Kind::Release, x, y, Button::Left, t, e, -1, Pointer::Touch};
}

struct Scenario {
    const char* what;
    std::vector<Step> steps;
    // Prints the scenario's sentence as the test's parameter, since the test's own name holds just
    // a number.
    friend std::ostream& operator<<(std::ostream& out, const Scenario& s) { return out << s.what; }
};

constexpr int kDoubleClickMs = 500;

class Routing : public testing::TestWithParam<Scenario> {};

// Replays one scenario on a fresh router. Its state carries over from step to step, so after a
// first mismatch the later ones may only follow from it.
TEST_P(Routing, GivesTheseEventsInThisOrder)
{
    // 0 and 1 overlap at x 50..99, y 50..99; 1 is later and so on top.
    // 2 stands apart at x 300..399 and shows nothing on hover.
    std::vector<Rect> rects{{0, 0, 100, 100}, {50, 50, 100, 100}, {300, 0, 100, 100}};
    // `rects` is captured by reference, so a resize step changes what the router finds at its next
    // lookup.
    MouseRouter router(
        [&](int x, int y) {
            // Searched from the last to the first, so 60, 60 gives component 1 although 0 holds it
            // too.
            for (int i = static_cast<int>(rects.size()) - 1; i >= 0; --i)
                if (rects[i].contains(x, y))
                    return i;
            return MouseRouter::kNone;
        },
        kDoubleClickMs);
    // This matters to taps: the first tap on 2 clicks at once, while on 0 or 1 it only hovers. The
    // mouse still enters and leaves 2 as it does the others.
    router.setShowsOnHover([](int component) { return component != 2; });
    int n = 0;
    for (const Step& step : GetParam().steps) {
        // Counted before the resize check, so the number in a failure is the step's place in the
        // scenario's list, from 1.
        ++n;
        // The router is not told of the change. With the pointer at x 10, widen(0, 5) gives
        // nothing by itself; the move to x 11 then brings leave(0).
        if (step.resize >= 0) {
            rects[step.resize].w = step.x;
            continue;
        }
        const auto events = router.handle({step.kind, step.x, step.y, step.button, step.t, step.pointer});
        EXPECT_EQ(events, step.expected) << GetParam().what << ", step " << n;
    }
}

// A second press that pairs with the first gives no click and uses the pair up: of presses at
// 1000, 1200, 1400 and 1600, the first and third click. Distance is taken on each axis from the
// press before: 14, 10 is 4 pixels from 10, 10 and clicks, then 15, 13 is 1 and 3 away and pairs.
// Cases are named by index because GoogleTest takes no spaces in names, so a scenario put in the
// middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Messages, Routing,
    testing::Values(
        Scenario{"the topmost component wins, leave before enter",
                 {move(10, 10, {enter(0)}), move(20, 20), move(60, 60, {leave(0), enter(1)}),
                  move(60, 10, {leave(1), enter(0)}), move(200, 10, {leave(0)}), move(250, 10)}},
        Scenario{"a click is a left press and release inside",
                 {move(10, 10, {enter(0)}), down(10, 10, 1000), up(12, 12, 1100, {click(0)})}},
        Scenario{"a press arriving without a move enters first",
                 {down(310, 10, 1000, {enter(2)}), up(310, 10, 1050, {click(2)})}},
        Scenario{"the capture keeps the pointer's component while a button is held",
                 {move(10, 10, {enter(0)}), down(10, 10, 1000), move(60, 60), move(200, 200),
                  up(200, 200, 1200, {leave(0)})}},
        Scenario{"released over another component: no click, then leave and enter",
                 {move(10, 10, {enter(0)}), down(10, 10, 1000), move(310, 10),
                  up(310, 10, 1100, {leave(0), enter(2)})}},
        Scenario{"dragged out and back in still clicks",
                 {move(10, 10, {enter(0)}), down(10, 10, 1000), move(200, 10), move(10, 10),
                  up(10, 10, 1100, {click(0)})}},
        Scenario{"other buttons never click",
                 {move(10, 10, {enter(0)}), down(10, 10, 1000, {}, Button::Right),
                  up(10, 10, 1050, {}, Button::Right), down(10, 10, 2000, {}, Button::Middle),
                  up(10, 10, 2050, {}, Button::Middle)}},
        Scenario{"four fast presses click twice",
                 {move(10, 10, {enter(0)}), down(10, 10, 1000), up(10, 10, 1050, {click(0)}),
                  down(11, 11, 1200), up(11, 11, 1250), down(10, 10, 1400),
                  up(10, 10, 1450, {click(0)}), down(10, 10, 1600), up(10, 10, 1650)}},
        Scenario{"a press exactly the double-click time after the first is its pair",
                 {move(10, 10, {enter(0)}), down(10, 10, 1000), up(10, 10, 1050, {click(0)}),
                  down(10, 10, 1000 + kDoubleClickMs), up(10, 10, 1550)}},
        Scenario{"the time runs from press to press, however long the first was held",
                 {move(10, 10, {enter(0)}), down(10, 10, 1000), up(10, 10, 1450, {click(0)}),
                  down(10, 10, 1000 + kDoubleClickMs), up(10, 10, 1520)}},
        Scenario{"a press after the double-click time clicks again",
                 {move(10, 10, {enter(0)}), down(10, 10, 1000), up(10, 10, 1050, {click(0)}),
                  down(10, 10, 1000 + kDoubleClickMs + 1), up(10, 10, 1600, {click(0)})}},
        Scenario{"a press more than 3 pixels away clicks again",
                 {move(10, 10, {enter(0)}), down(10, 10, 1000), up(10, 10, 1050, {click(0)}),
                  down(14, 10, 1100), up(14, 10, 1150, {click(0)}), down(15, 13, 1200),
                  up(15, 13, 1250)}},
        Scenario{"3 pixels away on both axes is still a pair",
                 {move(10, 10, {enter(0)}), down(10, 10, 1000), up(10, 10, 1050, {click(0)}),
                  down(13, 13, 1100), up(13, 13, 1150), down(7, 7, 1200), up(7, 7, 1250, {click(0)})}},
        Scenario{"a press a pixel away on another component is no pair",
                 {move(99, 49, {enter(0)}), down(99, 49, 1000), up(99, 49, 1010, {click(0)}),
                  move(99, 50, {leave(0), enter(1)}), down(99, 50, 1100), up(99, 50, 1110, {click(1)}),
                  move(99, 49, {leave(1), enter(0)}), down(99, 49, 1200), up(99, 49, 1210, {click(0)})}},
        Scenario{"a press beside a component pairs with no press on it",
                 {move(100, 10), down(100, 10, 1000), up(100, 10, 1010), move(99, 10, {enter(0)}),
                  down(99, 10, 1100), up(99, 10, 1110, {click(0)})}},
        Scenario{"fast presses on two components are two clicks",
                 {move(60, 10, {enter(0)}), down(60, 10, 1000), up(60, 10, 1010, {click(0)}),
                  move(60, 60, {leave(0), enter(1)}), down(60, 60, 1100), up(60, 60, 1110, {click(1)})}},
        Scenario{"a component growing under a still pointer fires nothing until the next message",
                 {move(10, 10, {enter(0)}), widen(0, 5), move(11, 10, {leave(0)}), widen(0, 100),
                  move(11, 11, {enter(0)})}},
        Scenario{"the wheel works out the component under the pointer",
                 {wheel(10, 10, {enter(0)}), wheel(310, 10, {leave(0), enter(2)})}},
        Scenario{"the pointer leaving the window leaves the component and drops a half click",
                 {move(10, 10, {enter(0)}), down(10, 10, 1000), gone({leave(0)}), gone(),
                  move(10, 10, {enter(0)}), up(10, 10, 1100)}},
        Scenario{"nothing under the pointer gives nothing",
                 {move(200, 200), down(200, 200, 1000), up(200, 200, 1010), gone()}},
        Scenario{"a first tap only hovers, a second tap on it clicks",
                 {fingerTo(10, 10), fingerDown(10, 10, 1000, {enter(0)}), fingerUp(10, 10, 1050),
                  fingerTo(40, 12), fingerDown(40, 12, 3000), fingerUp(40, 12, 3050, {click(0)})}},
        Scenario{"a tap on nothing leaves what a tap hovered",
                 {fingerDown(10, 10, 1000, {enter(0)}), fingerUp(10, 10, 1050), fingerTo(200, 200),
                  fingerDown(200, 200, 3000, {leave(0)}), fingerUp(200, 200, 3050),
                  fingerDown(10, 10, 5000, {enter(0)}), fingerUp(10, 10, 5050)}},
        Scenario{"a tap on another component moves the hover there and clicks neither",
                 {fingerDown(10, 10, 1000, {enter(0)}), fingerUp(10, 10, 1050),
                  fingerDown(60, 60, 3000, {leave(0), enter(1)}), fingerUp(60, 60, 3050),
                  fingerDown(60, 60, 5000), fingerUp(60, 60, 5050, {click(1)})}},
        Scenario{"a tap on a component that shows nothing on hover clicks at once",
                 {fingerDown(10, 10, 1000, {enter(0)}), fingerUp(10, 10, 1050),
                  fingerDown(310, 10, 3000, {leave(0), enter(2)}), fingerUp(310, 10, 3050, {click(2)})}},
        Scenario{"what the mouse hovers, a first tap clicks",
                 {move(10, 10, {enter(0)}), fingerDown(10, 10, 1000), fingerUp(10, 10, 1050, {click(0)})}},
        Scenario{"the tap that only hovered starts no pair; the tap that clicked does",
                 {fingerDown(10, 10, 1000, {enter(0)}), fingerUp(10, 10, 1010), fingerDown(10, 10, 1100),
                  fingerUp(10, 10, 1110, {click(0)}), fingerDown(10, 10, 1200), fingerUp(10, 10, 1210)}},
        Scenario{"the tap that only hovered ends the pair of a click before it",
                 {fingerDown(10, 10, 1000, {enter(0)}), fingerUp(10, 10, 1010), fingerDown(10, 10, 1100),
                  fingerUp(10, 10, 1110, {click(0)}), move(200, 200, {leave(0)}),
                  fingerDown(10, 10, 1200, {enter(0)}), fingerUp(10, 10, 1210), fingerDown(10, 10, 1300),
                  fingerUp(10, 10, 1310, {click(0)})}},
        Scenario{"a finger lifted elsewhere clicks nothing and leaves the hover where it landed",
                 {fingerDown(10, 10, 1000, {enter(0)}), fingerUp(10, 10, 1050), fingerDown(10, 10, 3000),
                  fingerTo(310, 10), fingerUp(310, 10, 3050), fingerDown(20, 20, 5000),
                  fingerUp(20, 20, 5050, {click(0)})}},
        Scenario{"the mouse hovers again as ever after a tap",
                 {fingerDown(10, 10, 1000, {enter(0)}), fingerUp(10, 10, 1050),
                  move(310, 10, {leave(0), enter(2)}), move(10, 10, {leave(2), enter(0)})}}),
    [](const testing::TestParamInfo<Scenario>& info) { return "case" + std::to_string(info.index); });

} // namespace
