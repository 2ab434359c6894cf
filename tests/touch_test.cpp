// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The hotspots under a finger on a touch screen, with Qt's own touch events
// and the mouse events Qt makes of them: a first tap shows the prompt, a tap
// on the prompt uses the water, a tap elsewhere hides it; the mouse keeps
// its hover and click.

#include "WindowFixture.h"

#include "Actividades.h"

#include <QApplication>
#include <QPointingDevice>
#include <QTest>
#include <map>
#include <vector>

namespace {

enum class Action { Tap, MouseMove, MouseClick };

// One thing the pupil does, and how the window stands after it.
struct Step {
    Action action;
    QString target;   // a component's name, or empty for a place where nothing answers
    QString showing;  // the hotspot whose prompt shows, or empty
    std::map<QString, QString> totals;  // the totals that are no longer 0
    QString tank;
    int messages = 0;
};

struct Scenario {
    const char* what;
    std::vector<Step> steps;
    friend std::ostream& operator<<(std::ostream& out, const Scenario& s) { return out << s.what; }
};

constexpr QPoint kNowhere{700, 560};

class HotspotsByTouch : public WindowTest, public testing::WithParamInterface<Scenario> {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        // Made once: Qt keeps every registered device until it quits.
        static QPointingDevice* screen = QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
        touchScreen = screen;
        QApplication::processEvents();
    }

    // Where a step acts, in logical pixels: inside the component as it now
    // stands, so on a shown prompt its middle; a hidden hotspot near its left end.
    QPoint pointOf(const QString& target)
    {
        if (target.isEmpty())
            return kNowhere;
        const toolkit::Component& component = *form->findComponent(target);
        const QRect bounds = component.hitBounds();
        const auto* hotspot = dynamic_cast<const toolkit::Label*>(&component);
        if (hotspot && hotspot->caption().trimmed().isEmpty())
            return bounds.topLeft() + QPoint(20, bounds.height() / 2);
        return bounds.center();
    }

    void tap(QPoint logical)
    {
        const QPoint at = form->toWindow(QPointF(logical) + QPointF(0.5, 0.5)).toPoint();
        QTest::touchEvent(form.get(), touchScreen).press(0, at, form.get());
        QTest::touchEvent(form.get(), touchScreen).release(0, at, form.get());
        QApplication::processEvents();
    }

    void perform(const Step& step)
    {
        const QPoint p = pointOf(step.target);
        if (step.action == Action::Tap)
            tap(p);
        else if (step.action == Action::MouseMove)
            driver->moveTo(p);
        else
            driver->click(p);
    }

    // The hotspots whose prompt shows, by their captions and by red pixels.
    QStringList showing()
    {
        const QImage image = driver->render();
        QStringList shown;
        for (const Actividad& use : actividades()) {
            const QString hotspot = TForm1::hotspotOf(use);
            const bool captioned = caption(hotspot).contains("Usar");
            const bool drawn = countRed(image, label(hotspot).bounds(), ratio()) > 100;
            EXPECT_EQ(captioned, drawn) << qPrintable(hotspot) << " is drawn as its caption says";
            if (captioned)
                shown << hotspot;
        }
        return shown;
    }

    std::map<QString, QString> nonZeroTotals()
    {
        std::map<QString, QString> totals;
        for (const Actividad& use : actividades()) {
            if (caption(TForm1::totalOf(use)) != "0")
                totals[TForm1::totalOf(use)] = caption(TForm1::totalOf(use));
        }
        return totals;
    }

    QPointingDevice* touchScreen = nullptr;
};

Step tap(const QString& target, const QString& showing, std::map<QString, QString> totals = {},
         const QString& tank = "650", int messages = 0)
{
    return {Action::Tap, target, showing, std::move(totals), tank, messages};
}

TEST_P(HotspotsByTouch, TheWindowStandsAsEachStepLeavesIt)
{
    const std::vector<Step>& steps = GetParam().steps;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        perform(step);
        const QString where = QString("%1, step %2").arg(GetParam().what).arg(i + 1);
        EXPECT_EQ(showing(), step.showing.isEmpty() ? QStringList() : QStringList{step.showing})
            << qPrintable(where);
        EXPECT_EQ(nonZeroTotals(), step.totals) << qPrintable(where);
        EXPECT_EQ(caption("lblCapacidadTanque"), step.tank) << qPrintable(where);
        if (step.tank == "650") {
            EXPECT_EQ(gauge(), 0) << qPrintable(where) << ": the gauge shows no water drawn";
        }
        EXPECT_EQ(messages.size(), step.messages) << qPrintable(where);
    }
}

INSTANTIATE_TEST_SUITE_P(
    , HotspotsByTouch,
    testing::Values(
        Scenario{"a first tap shows the prompt and draws nothing", {tap("lblUsarDucha", "lblUsarDucha")}},
        Scenario{"a tap on the prompt shown uses the water, and the prompt stays",
                 {tap("lblUsarDucha", "lblUsarDucha"),
                  tap("lblUsarDucha", "lblUsarDucha", {{"lblDuchaCantidad", "65"}}, "585")}},
        Scenario{"a tap where nothing answers hides the prompt",
                 {tap("lblUsarDucha", "lblUsarDucha"), tap("", ""), tap("lblUsarDucha", "lblUsarDucha")}},
        Scenario{"a tap on another use moves the prompt there and uses neither",
                 {tap("lblUsarDucha", "lblUsarDucha"), tap("lblLavarAuto", "lblLavarAuto"),
                  tap("lblLavarAuto", "lblLavarAuto", {{"lblAutoCantidad", "200"}}, "450"),
                  tap("lblUsarDucha", "lblUsarDucha", {{"lblAutoCantidad", "200"}}, "450")}},
        Scenario{"the information picture, which shows nothing on hover, opens its box at the first tap",
                 {tap("lblUsarDucha", "lblUsarDucha"), tap("imgInformacion", "", {}, "650", 1)}},
        Scenario{"the mouse shows the prompt by hovering and uses the water by a click",
                 {{Action::MouseMove, "lblUsarDucha", "lblUsarDucha", {}, "650"},
                  {Action::MouseClick, "lblUsarDucha", "lblUsarDucha", {{"lblDuchaCantidad", "65"}}, "585"},
                  {Action::MouseMove, "", "", {{"lblDuchaCantidad", "65"}}, "585"},
                  {Action::MouseClick, "lblLavarAuto", "lblLavarAuto",
                   {{"lblDuchaCantidad", "65"}, {"lblAutoCantidad", "200"}}, "385"}}},
        Scenario{"a tap on what the mouse hovers uses it at once",
                 {{Action::MouseMove, "lblUsarDucha", "lblUsarDucha", {}, "650"},
                  tap("lblUsarDucha", "lblUsarDucha", {{"lblDuchaCantidad", "65"}}, "585")}}),
    [](const testing::TestParamInfo<Scenario>& info) { return "case" + std::to_string(info.index); });

} // namespace
