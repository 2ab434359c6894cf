// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window fed as the platform feeds it: mouse presses that Qt itself
// pairs into double-clicks, and keys held down until they repeat.

#include "WindowFixture.h"

#include "Button.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyleHints>
#include <QTest>
#include <QWindow>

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

// Held F11 goes full screen once; five repeats more would have toggled it
// back. Escape held leaves full screen once, and then does nothing.
TEST_F(WindowTest, F11HeldTogglesFullScreenOnce)
{
    form->activateWindow();
    QWidget* focused = QApplication::focusWidget() ? QApplication::focusWidget() : form.get();
    holdKey(focused, Qt::Key_F11, 5);
    EXPECT_TRUE(form->isFullScreen());
    holdKey(focused, Qt::Key_F11, 5);
    EXPECT_FALSE(form->isFullScreen());
    holdKey(focused, Qt::Key_F11, 1);
    ASSERT_TRUE(form->isFullScreen());
    holdKey(focused, Qt::Key_Escape, 4);
    EXPECT_FALSE(form->isFullScreen());
}

} // namespace
