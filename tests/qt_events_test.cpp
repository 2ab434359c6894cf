// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window fed as the platform feeds it: mouse presses that Qt itself
// pairs into double-clicks, and keys held down until they repeat.

#include "WindowFixture.h"

#include "Button.h"
#include "KeyHolds.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QStyleHints>
#include <QTest>
#include <QWindow>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Where a logical pixel's centre lies in the window's own coordinates.
QPoint inWindowPixels(const toolkit::Form& form, QPoint logical)
{
    return form.toWindow(QPointF(logical) + QPointF(0.5, 0.5)).toPoint();
}

// A desktop whose double-click time is a second, as a pupil who clicks
// slowly may have it: the window takes it from the platform when it is made.
class HotspotsWithSlowDoubleClicks : public WindowTest {
protected:
    void SetUp() override
    {
        m_platformTime = QGuiApplication::styleHints()->mouseDoubleClickInterval();
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(1000);
        WindowTest::SetUp();
    }
    void TearDown() override
    {
        WindowTest::TearDown();
        QGuiApplication::styleHints()->setMouseDoubleClickInterval(m_platformTime);
    }

private:
    int m_platformTime = 0;
};

// Two double-clicks as the platform reports them, half a second apart: Qt
// itself makes the second press of each a double-click event and no press,
// which the window must still count as a press, or the third press would
// pair with the first.
TEST_F(HotspotsWithSlowDoubleClicks, TheDoubleClicksQtMakesDrawOnceForEachPair)
{
    QWindow* window = form->windowHandle();
    ASSERT_NE(window, nullptr);
    const QPoint toilet = inWindowPixels(*form, label("lblUsarInodoro").bounds().center());
    QTest::mouseMove(window, toilet);
    QTest::mouseDClick(window, Qt::LeftButton, {}, toilet);
    QTest::mouseDClick(window, Qt::LeftButton, {}, toilet);
    QApplication::processEvents();
    EXPECT_EQ(caption("lblInodoroCantidad"), "12");
    EXPECT_EQ(caption("lblCapacidadTanque"), "638");
}

// A key held down repeats: its presses after the first come with the
// auto-repeat mark, each after a repeated release.
void holdKey(QWidget* target, Qt::Key key, int repeats)
{
    QKeyEvent first(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &first);
    for (int i = 0; i < repeats; ++i) {
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(), true);
        QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(target, &release);
        QApplication::sendEvent(target, &repeat);
    }
    QKeyEvent last(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &last);
    QApplication::processEvents();
}

TEST_F(WindowTest, EnterHeldOnAButtonClicksItOnce)
{
    QPushButton& credits = form->component<toolkit::Button>("btnCreditos").widget();
    form->activateWindow();
    credits.setFocus();
    ASSERT_EQ(form->focusWidget(), &credits);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        messages.clear();
        holdKey(&credits, key, 5);
        EXPECT_EQ(messages, QStringList{TForm1::kCreditos}) << key;
    }
}

// Keys as a platform that loses releases sends them: the release of the
// Enter that closed a box never comes, and the next press of Enter, on a
// button of the window, is marked as a repeat. Each step is one key event
// with its time in milliseconds; the box is a window of its own.
struct KeyStep {
    enum Target { Button, Box } target;
    QEvent::Type type;
    bool markedRepeat;
    quint64 time;
};

struct LostReleaseCase {
    const char* what;
    std::vector<KeyStep> steps;
    int clicks;
};

void PrintTo(const LostReleaseCase& c, std::ostream* out)
{
    *out << c.what;
}

constexpr auto Press = QEvent::KeyPress;
constexpr auto Release = QEvent::KeyRelease;

class KeysLosingReleases : public WindowTest, public testing::WithParamInterface<LostReleaseCase> {};

TEST_P(KeysLosingReleases, EnterOnAButtonClicksOncePerPressItSaw)
{
    QPushButton& credits = form->component<toolkit::Button>("btnCreditos").widget();
    QWidget box;
    form->activateWindow();
    credits.setFocus();
    // Every step's time lies well after whatever the earlier tests sent.
    constexpr quint64 start = 1'000'000;
    for (const KeyStep& step : GetParam().steps) {
        QKeyEvent event(step.type, Qt::Key_Return, Qt::NoModifier, QString(), step.markedRepeat);
        event.setTimestamp(start + step.time);
        QApplication::sendEvent(step.target == KeyStep::Button ? static_cast<QWidget*>(&credits) : &box, &event);
    }
    // Whatever the case left held is let go, as its key comes up at last.
    QKeyEvent last(Release, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&box, &last);
    QApplication::processEvents();
    EXPECT_EQ(messages.size(), GetParam().clicks) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KeysLosingReleases,
    testing::Values(
        LostReleaseCase{"the button never saw the key go down: the box had its press and lost its release",
                        {{KeyStep::Box, Press, false, 0}, {KeyStep::Button, Press, true, 400}},
                        1},
        LostReleaseCase{"the box had the release of the press that opened it, and then lost its own",
                        {{KeyStep::Button, Press, false, 0},
                         {KeyStep::Box, Release, false, 100},
                         {KeyStep::Box, Press, true, 300},
                         {KeyStep::Button, Press, true, 600}},
                        2},
        LostReleaseCase{"the button's own press lost its release and the next came long after",
                        {{KeyStep::Button, Press, false, 0}, {KeyStep::Button, Press, true, 1501}},
                        2},
        LostReleaseCase{"held: the first repeat at the longest delay",
                        {{KeyStep::Button, Press, false, 0}, {KeyStep::Button, Press, true, 1500}},
                        1},
        LostReleaseCase{"held, each repeat after a repeated release, as X11 sends them",
                        {{KeyStep::Button, Press, false, 0},
                         {KeyStep::Button, Release, true, 500},
                         {KeyStep::Button, Press, true, 500},
                         {KeyStep::Button, Release, true, 530},
                         {KeyStep::Button, Press, true, 530}},
                        1},
        LostReleaseCase{"held while a box took the first repeats and closed",
                        {{KeyStep::Button, Press, false, 0},
                         {KeyStep::Box, Press, true, 500},
                         {KeyStep::Box, Press, true, 530},
                         {KeyStep::Button, Press, true, 560},
                         {KeyStep::Button, Press, true, 590}},
                        1}));

// Keys as X11 sends a held key: after the first press, each repeat a release
// and a press at the same time, which Qt often leaves unmarked. Each case
// holds or presses one key, on the focused Créditos or on the window, and
// counts what it did: the toilet's uses for "1", the boxes otherwise.
struct PairedKeyCase {
    const char* what;
    Qt::Key key;
    bool onButton;
    bool pairsAreRepeats;  // as on X11
    std::vector<std::pair<QEvent::Type, quint64>> steps;  // unmarked, with their times
    int actions;
};

void PrintTo(const PairedKeyCase& c, std::ostream* out)
{
    *out << c.what;
}

class KeysAsX11SendsThem : public WindowTest, public testing::WithParamInterface<PairedKeyCase> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        toolkit::KeyHolds::setReleasePressPairsAreRepeats(GetParam().pairsAreRepeats);
    }
    void TearDown() override
    {
        toolkit::KeyHolds::setReleasePressPairsAreRepeats(std::nullopt);
        WindowTest::TearDown();
    }
};

TEST_P(KeysAsX11SendsThem, AHeldKeyActsOnce)
{
    const PairedKeyCase& c = GetParam();
    QPushButton& credits = form->component<toolkit::Button>("btnCreditos").widget();
    form->activateWindow();
    credits.setFocus();
    QWidget* target = c.onButton ? static_cast<QWidget*>(&credits) : form.get();
    const QString text = c.key == Qt::Key_Space ? QStringLiteral(" ") : QKeySequence(c.key).toString().toLower();
    // Every step's time lies well after whatever the earlier tests sent.
    constexpr quint64 start = 2'000'000;
    for (const auto& [type, time] : c.steps) {
        QKeyEvent event(type, c.key, Qt::NoModifier, text);
        event.setTimestamp(start + time);
        QApplication::sendEvent(target, &event);
    }
    QApplication::processEvents();
    const int actions = c.key == Qt::Key_1 ? caption("lblInodoroCantidad").toInt() / 6 : int(messages.size());
    EXPECT_EQ(actions, c.actions) << c.what;
}

// A hold of four repeats, and two presses a moment apart.
const std::vector<std::pair<QEvent::Type, quint64>> kHeld = {
    {Press, 0}, {Release, 500}, {Press, 500}, {Release, 533}, {Press, 533}, {Release, 566}, {Press, 566},
    {Release, 599}, {Press, 599}, {Release, 640}};
const std::vector<std::pair<QEvent::Type, quint64>> kTwice = {{Press, 0}, {Release, 90}, {Press, 200}, {Release, 290}};

INSTANTIATE_TEST_SUITE_P(
    Cases, KeysAsX11SendsThem,
    testing::Values(PairedKeyCase{"a use's key held on the window", Qt::Key_1, false, true, kHeld, 1},
                    PairedKeyCase{"a use's key held on the focused button", Qt::Key_1, true, true, kHeld, 1},
                    PairedKeyCase{"Enter held on a button", Qt::Key_Return, true, true, kHeld, 1},
                    PairedKeyCase{"Space held on a button", Qt::Key_Space, true, true, kHeld, 1},
                    PairedKeyCase{"I held", Qt::Key_I, false, true, kHeld, 1},
                    PairedKeyCase{"a use's key pressed twice", Qt::Key_1, false, true, kTwice, 2},
                    PairedKeyCase{"Space pressed twice on a button", Qt::Key_Space, true, true, kTwice, 2},
                    // Where the platform marks its repeats itself, a release
                    // and a press at once are two presses of a program's making.
                    PairedKeyCase{"elsewhere, a use's key released and pressed at once", Qt::Key_1, false, false,
                                  {{Press, 0}, {Release, 500}, {Press, 500}, {Release, 600}}, 2}));

// A use's key whose press the window never saw, marked as a repeat, draws
// the use; its repeats after that do not.
TEST_F(WindowTest, AUseKeyMarkedRepeatedButNeverSeenPressedDrawsOnce)
{
    form->activateWindow();
    QWidget* focused = QApplication::focusWidget() ? QApplication::focusWidget() : form.get();
    for (int i = 0; i < 3; ++i) {
        QKeyEvent repeat(Press, Qt::Key_1, Qt::NoModifier, "1", true);
        QApplication::sendEvent(focused, &repeat);
    }
    QKeyEvent release(Release, Qt::Key_1, Qt::NoModifier, "1");
    QApplication::sendEvent(focused, &release);
    QApplication::processEvents();
    EXPECT_EQ(caption("lblInodoroCantidad"), "6");
}

// Held F11 goes full screen once; five repeats more would have toggled it
// back. Escape held leaves full screen once, and then does nothing.
TEST_F(WindowTest, F11HeldTogglesFullScreenOnce)
{
    form->activateWindow();
    QWidget* focused = QApplication::focusWidget() ? QApplication::focusWidget() : form.get();
    // Each hold is checked once the window has had its answer: a repeat
    // taken for a press would be a toggle waiting for that answer, made after it.
    const auto holdAndSettle = [focused](Qt::Key key, int repeats) {
        holdKey(focused, key, repeats);
        QTest::qWait(200);
    };
    holdAndSettle(Qt::Key_F11, 5);
    EXPECT_TRUE(form->isFullScreen());
    holdAndSettle(Qt::Key_F11, 5);
    EXPECT_FALSE(form->isFullScreen());
    holdAndSettle(Qt::Key_F11, 1);
    ASSERT_TRUE(form->isFullScreen());
    holdAndSettle(Qt::Key_Escape, 4);
    EXPECT_FALSE(form->isFullScreen());
}

} // namespace
