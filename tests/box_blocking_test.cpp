// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A box a handler opens leaves the handler at once and blocks the window
// until it is dismissed: the pointer and the keys reach the window through
// the windowing system, as a user's do, and change nothing meanwhile.

#include "BoxWait.h"
#include "WindowFixture.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QWindow>

namespace {

class BoxBlocking : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        toolkit::setMessagePresenter({});
        form->activateWindow();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // A failed check leaves no box behind for the next test.
        while (QWidget* box = QApplication::activeModalWidget())
            box->close();
        QApplication::processEvents();
        WindowTest::TearDown();
    }

    QWindow* window() { return form->windowHandle(); }
    // A logical point of the form where the windowing system puts it.
    QPoint inWindow(QPoint logical) { return form->toWindow(QPointF(logical)).toPoint(); }
    QPoint centreOf(const QString& component) { return inWindow(form->findComponent(component)->bounds().center()); }

    static QList<QMessageBox*> openBoxes()
    {
        QList<QMessageBox*> open;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
                open << box;
        return open;
    }

    // The one box open: none or two are a failure.
    static QMessageBox* theBox()
    {
        const QList<QMessageBox*> open = openBoxes();
        EXPECT_EQ(open.size(), 1);
        return open.size() == 1 ? open.front() : nullptr;
    }

    // Everything a user could do in the window while a box is open.
    void tryEverything()
    {
        QTest::mouseMove(window(), centreOf("lblUsarDucha"));
        QTest::mouseClick(window(), Qt::LeftButton, {}, centreOf("lblUsarDucha"));
        QTest::mouseClick(window(), Qt::LeftButton, {}, centreOf("btnReiniciar"));
        QTest::mouseClick(window(), Qt::LeftButton, {}, centreOf("btnCreditos"));
        QTest::mouseClick(window(), Qt::LeftButton, {}, centreOf("imgInformacion"));
        for (const Qt::Key key : {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5, Qt::Key_6, Qt::Key_7,
                                  Qt::Key_I, Qt::Key_Return, Qt::Key_Space})
            QTest::keyClick(window(), key);
        QApplication::processEvents();
    }

    // A hotspot's prompt, empty while it is hidden.
    QString hiddenPrompt(const QString& hotspot) { return caption(hotspot).trimmed(); }

    QStringList totals()
    {
        QStringList all;
        for (const char* row : {"lblInodoroCantidad", "lblDuchaCantidad", "lblPatioCantidad", "lblAutoCantidad",
                                "lblLavarropaCantidad", "lblLavamanosCantidad", "lblCocinaCantidad"})
            all << caption(row);
        return all << caption("lblCapacidadTanque");
    }
};

// Each way a box opens: a button, a painted component, a key, a refused use.
struct Opening {
    const char* name;
    std::function<void()> open;
};

TEST_F(BoxBlocking, TheHandlerReturnsWithTheBoxOpenAndTheWindowTakesNoInput)
{
    const std::vector<Opening> openings{
        {"Créditos", [this] { use("btnCreditos"); }},
        {"the information picture", [this] { use("imgInformacion"); }},
        {"the key I", [this] { QTest::keyClick(window(), Qt::Key_I); }},
        {"a refused use", [this] {
             for (int i = 0; i < 3; ++i)
                 use("lblLavarAuto");
             QTest::mouseClick(window(), Qt::LeftButton, {}, centreOf("lblLavarAuto"));
         }},
    };
    for (const Opening& opening : openings) {
        SCOPED_TRACE(opening.name);
        opening.open();  // returns with the box open: no loop waits for it
        QMessageBox* box = theBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(QApplication::activeModalWidget(), box);
        const QString text = box->text();
        const QStringList before = totals();
        driver->moveOffComponents();
        tryEverything();
        EXPECT_EQ(totals(), before) << "a use or a restart went through";
        EXPECT_EQ(theBox(), box) << "another box opened";
        EXPECT_EQ(box->text(), text);
        EXPECT_EQ(hiddenPrompt("lblUsarDucha"), "") << "the shower was hovered";

        QTest::keyClick(box, Qt::Key_Return);
        ASSERT_TRUE(waitForBoxesToClose());
        EXPECT_TRUE(openBoxes().isEmpty()) << "a box followed";
        form->findComponent("btnReiniciar")->click();
    }
    // Unblocked, the window answers again.
    QTest::mouseClick(window(), Qt::LeftButton, {}, centreOf("lblUsarDucha"));
    EXPECT_EQ(caption("lblDuchaCantidad"), "65");
    EXPECT_EQ(caption("lblCapacidadTanque"), "585");
}

// Keys held down or pressed again while a box is open reach the box, never
// the window: one box, however long the key is held.
TEST_F(BoxBlocking, AKeyHeldOrPressedAgainOpensOneBox)
{
    QTest::simulateEvent(window(), true, Qt::Key_I, {}, "i", false);
    ASSERT_NE(theBox(), nullptr);
    for (int repeat = 0; repeat < 5; ++repeat)
        QTest::simulateEvent(window(), true, Qt::Key_I, {}, "i", true);
    QTest::simulateEvent(window(), false, Qt::Key_I, {}, "i", false);
    QTest::keyClick(window(), Qt::Key_I);
    QApplication::processEvents();
    ASSERT_NE(theBox(), nullptr);
    QTest::keyClick(theBox(), Qt::Key_Return);
    ASSERT_TRUE(waitForBoxesToClose());
    QApplication::processEvents();
    EXPECT_TRUE(openBoxes().isEmpty()) << "a second box waited behind the first";
}

} // namespace
