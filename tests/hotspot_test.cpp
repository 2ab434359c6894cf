// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The hotspots as a user meets them: each answers over its whole
// extent, credits only its own total, and keeps its prompt while a refusal
// is on screen.

#include "BoxWait.h"
#include "WindowFixture.h"

#include "Actividades.h"
#include "TextoDecimal.h"

#include <QApplication>
#include <QCursor>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <map>

namespace {

// The prompt a hotspot shows, as a pupil reads it: "   Usar 65 L".
QString promptOf(const Actividad& use)
{
    return QString("   Usar %1 L").arg(use.litros);
}

class Hotspots : public WindowTest {
protected:
    QString hidden(const QString& hotspot) { return label(hotspot).caption().trimmed(); }

    // The topmost painted component whose mouse area holds the point.
    QString topmostAt(QPoint p)
    {
        const auto& components = form->components();
        for (auto it = components.rbegin(); it != components.rend(); ++it) {
            if (!(*it)->isWindowed() && (*it)->hitBounds().contains(p))
                return (*it)->name();
        }
        return {};
    }

    // The right-most point of the hotspot's hidden extent, on its middle row,
    // that no later hotspot covers.
    QPoint rightMostPoint(const QString& hotspot)
    {
        const QRect extent = label(hotspot).hitBounds();
        const int y = extent.center().y();
        for (int x = extent.right(); x >= extent.left(); --x) {
            if (topmostAt({x, y}) == hotspot)
                return {x, y};
        }
        return {};
    }

    std::map<QString, QString> totals()
    {
        std::map<QString, QString> all;
        for (const Actividad& use : actividades())
            all[TForm1::totalOf(use)] = caption(TForm1::totalOf(use));
        return all;
    }

    static constexpr QPoint kNowhere{700, 560};
};

TEST_F(Hotspots, EachUseAnswersAtTheRightEndOfItsExtentAndCreditsOnlyItsOwnTotal)
{
    int left = 650;
    for (const Actividad& use : actividades()) {
        const QString hotspot = TForm1::hotspotOf(use);
        const QPoint p = rightMostPoint(hotspot);
        ASSERT_FALSE(p.isNull()) << qPrintable(hotspot) << " has no point of its own";
        EXPECT_GE(p.x(), label(hotspot).hitBounds().right() - 25) << qPrintable(hotspot);

        std::map<QString, QString> expected = totals();
        expected[TForm1::totalOf(use)] = QString::number(use.litros);
        driver->moveTo(kNowhere);
        driver->moveTo(p);
        EXPECT_EQ(caption(hotspot), promptOf(use)) << qPrintable(hotspot);
        driver->click(p);
        left -= use.litros;
        EXPECT_EQ(totals(), expected) << qPrintable(hotspot);
        EXPECT_EQ(caption("lblCapacidadTanque"), QString::number(left)) << qPrintable(hotspot);
        EXPECT_EQ(caption(hotspot), promptOf(use)) << qPrintable(hotspot) << " keeps its prompt after the click";
    }
    EXPECT_TRUE(messages.isEmpty());
}

// One use after another, in every order, as the renderer and the tests
// perform them: the pointer leaves the first hotspot before it enters the
// second, so a prompt that widened a box over its neighbour (the washbasin's
// over the shower's centre) takes no click meant for the neighbour.
TEST_F(Hotspots, EveryUseAfterEveryOtherCreditsBothTotals)
{
    for (const Actividad& first : actividades()) {
        for (const Actividad& second : actividades()) {
            if (&first == &second)
                continue;
            const QString order = TForm1::hotspotOf(first) + " then " + TForm1::hotspotOf(second);
            use("btnReiniciar");
            use(TForm1::hotspotOf(first));
            use(TForm1::hotspotOf(second));
            std::map<QString, QString> expected = totals();
            for (auto& [total, shown] : expected)
                shown = "0";
            expected[TForm1::totalOf(first)] = QString::number(first.litros);
            expected[TForm1::totalOf(second)] = QString::number(second.litros);
            EXPECT_EQ(totals(), expected) << qPrintable(order);
            EXPECT_EQ(caption(TForm1::hotspotOf(second)), promptOf(second)) << qPrintable(order);
            EXPECT_EQ(hidden(TForm1::hotspotOf(first)), "") << qPrintable(order);
        }
    }
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(Hotspots, ThePromptStaysSteadyAcrossTheRightPartOfTheTreeAndTheCar)
{
    for (const char* hotspot : {"lblRegarArbol", "lblLavarAuto"}) {
        const QRect extent = label(hotspot).hitBounds();
        const int y = extent.center().y();
        driver->moveTo(kNowhere);
        driver->moveTo({extent.left() + 2, y});
        const QString shown = caption(hotspot);
        ASSERT_TRUE(shown.contains("Usar")) << hotspot;
        for (int x = extent.left() + 2; x <= extent.right(); ++x) {
            driver->moveTo({x, y});
            ASSERT_EQ(caption(hotspot), shown) << hotspot << " lost its prompt at x " << x;
        }
        driver->moveTo({extent.right() + 3, y});
        EXPECT_EQ(hidden(hotspot), "") << hotspot << " hides its prompt beyond its extent";
    }
}

TEST_F(Hotspots, BoxesAreTwentyFourPixelsHighAndTheOverlapsHold)
{
    for (const Actividad& use : actividades())
        EXPECT_EQ(label(TForm1::hotspotOf(use)).bounds().height(), 24) << qPrintable(TForm1::hotspotOf(use));
    const std::pair<QPoint, const char*> points[] = {
        {{468, 440}, "lblUsarLavamanos"}, {{460, 449}, "lblUsarDucha"}, {{530, 459}, ""}};
    for (const auto& [p, owner] : points) {
        driver->moveTo(kNowhere);
        driver->moveTo(p);
        for (const char* hotspot : {"lblUsarLavamanos", "lblUsarDucha"}) {
            EXPECT_EQ(hidden(hotspot).isEmpty(), QString(owner) != hotspot)
                << p.x() << ", " << p.y() << ": " << hotspot << " shows '" << qPrintable(caption(hotspot)) << "'";
        }
    }
}

// The hotspots' designed widths: a space of the hotspot face is 7 pixels,
// so 11, 16, 15, 27 and 33 spaces are 77, 112, 105, 189 and 231; the car's
// prompt is narrower than its hidden caption, and its extent stays.
TEST_F(Hotspots, WidthsAreTheDesignedSpacesOfTheHotspotFace)
{
    const std::pair<const char*, int> widths[] = {{"lblUsarDucha", 77},      {"lblUsarInodoro", 77},
                                                  {"lblRegarArbol", 189},     {"lblUsarLavarropas", 112},
                                                  {"lblUsarLavamanos", 77},   {"lblLavarAuto", 231},
                                                  {"lblUsarAguaCocina", 105}};
    for (const auto& [hotspot, width] : widths)
        EXPECT_EQ(label(hotspot).bounds().width(), width) << hotspot;
    driver->moveTo(label("lblLavarAuto").bounds().center());
    EXPECT_NEAR(label("lblLavarAuto").bounds().width(), 137, 3);
    EXPECT_EQ(label("lblLavarAuto").hitBounds().width(), 231);
}

// With a real message box: opening it over a still pointer is no leave.
TEST_F(Hotspots, ARefusedUseKeepsItsPromptWhileTheBoxIsOpenAndAfter)
{
    toolkit::setMessagePresenter({});
    for (int i = 0; i < 3; ++i)
        use("lblLavarAuto");
    ASSERT_EQ(caption("lblCapacidadTanque"), "50");
    const QPoint car = label("lblLavarAuto").bounds().topLeft() + QPoint(60, 12);

    enum class Dismiss { Enter, Escape, CloseBox };
    for (const Dismiss dismiss : {Dismiss::Enter, Dismiss::Escape, Dismiss::CloseBox}) {
        // A pointer the platform knows, moved there as a user moves it.
        QCursor::setPos(form->mapToGlobal(form->toWindow(QPointF(car)).toPoint()));
        QApplication::processEvents();
        ASSERT_EQ(caption("lblLavarAuto"), "   Usar 200 L");
        QString whileOpen;
        bool boxSeen = false;
        QTimer::singleShot(50, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            boxSeen = box != nullptr;
            QApplication::processEvents();
            whileOpen = caption("lblLavarAuto");
            if (!box)
                return;
            if (dismiss == Dismiss::Enter)
                QTest::keyClick(box, Qt::Key_Return);
            else if (dismiss == Dismiss::Escape)
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->close();
        });
        driver->click(car);
        EXPECT_TRUE(waitForBoxesToClose());
        QApplication::processEvents();
        EXPECT_TRUE(boxSeen);
        EXPECT_EQ(whileOpen, "   Usar 200 L") << "while the box is open";
        EXPECT_EQ(caption("lblLavarAuto"), "   Usar 200 L") << "after the box is dismissed";
        EXPECT_EQ(caption("lblAutoCantidad"), "600");
        EXPECT_GT(countRed(driver->render(), label("lblLavarAuto").bounds(), ratio()), 100);
    }
}

// The pointer moved off while the box was open: the prompt goes when it closes.
TEST_F(Hotspots, APointerThatLeftWhileTheBoxWasOpenHidesThePromptWhenItCloses)
{
    toolkit::setMessagePresenter({});
    for (int i = 0; i < 3; ++i)
        use("lblLavarAuto");
    const QPoint car = label("lblLavarAuto").bounds().topLeft() + QPoint(60, 12);
    QCursor::setPos(form->mapToGlobal(car));
    QApplication::processEvents();
    QTimer::singleShot(50, [&] {
        QCursor::setPos(form->mapToGlobal(kNowhere));
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            QTest::keyClick(box, Qt::Key_Return);
    });
    driver->click(car);
    EXPECT_TRUE(waitForBoxesToClose());
    EXPECT_EQ(hidden("lblLavarAuto"), "");
}

} // namespace
