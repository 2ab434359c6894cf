// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Full screen and back: the window returns to exactly the state it left, and
// no frame is painted with content made for another size.

#include "Image.h"
#include "PictureDecoder.h"
#include "ScreenFit.h"
#include "Button.h"
#include "WindowFixture.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <vector>

namespace {

// What every paint of the form found, checked against the window's size at that moment.
class PaintWitness : public QObject {
public:
    explicit PaintWitness(toolkit::Form& form) : m_form(form) { form.installEventFilter(this); }
    ~PaintWitness() override { m_form.removeEventFilter(this); }

    int fullScreenPaints = 0;
    std::vector<std::string> faults;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            witness();
        // The platform has been asked for full screen, or the window has its
        // full-screen size: its pictures were fitted for it before, while the
        // old frame was still on the screen.
        if ((event->type() == QEvent::WindowStateChange || event->type() == QEvent::Resize) && m_form.isFullScreen()) {
            const QSize full = event->type() == QEvent::Resize ? m_form.size() : m_form.screen()->geometry().size();
            const double zoom = toolkit::fillWindow(m_form.designedSize(), full).zoom;
            if (!picturesFittedFor(m_form.devicePixelRatioF() * zoom))
                fault("full screen asked for or reached before its pictures were fitted");
        }
        return false;
    }

private:
    void fault(const std::string& what)
    {
        faults.push_back(what + " (window " + std::to_string(m_form.width()) + " x " + std::to_string(m_form.height())
                         + ", zoom " + std::to_string(m_form.zoom()) + ")");
    }

    void witness()
    {
        if (m_form.isFullScreen()) {
            ++fullScreenPaints;
            const toolkit::ContentFit fill = toolkit::fillWindow(m_form.designedSize(), m_form.size());
            if (m_form.zoom() != fill.zoom || m_form.contentOrigin() != fill.origin)
                fault("a full-screen paint with content made for another size");
        } else if (m_form.contentOrigin() != QPoint()) {
            fault("a windowed paint with the content still centred for full screen");
        }
        const auto& credits = m_form.component<toolkit::Button>("btnCreditos").widget();
        if (credits.geometry() != m_form.viewport().placed(m_form.component<toolkit::Button>("btnCreditos").bounds()))
            fault("a paint with the buttons where another zoom puts them");
        // A picture not yet fitted for the ratio painted at is decoded inside the paint.
        if (!picturesFittedFor(m_form.drawingRatio()))
            fault("a paint whose pictures were not fitted for its ratio");
    }

    // Whether every picture has its copy for a drawing ratio: asking for it decodes nothing.
    bool picturesFittedFor(qreal ratio) const
    {
        const int decoded = toolkit::decodedPictureCount();
        for (const auto& c : m_form.components()) {
            if (const auto* image = dynamic_cast<const toolkit::Image*>(c.get()))
                image->fitted(ratio);
        }
        return toolkit::decodedPictureCount() == decoded;
    }

    toolkit::Form& m_form;
};

void settle()
{
    // Long enough for the platform's resize and the paint after it.
    QTest::qWait(100);
}

TEST_F(WindowTest, NoFrameIsPaintedForAnotherSizeOnTheWayToFullScreenAndBack)
{
    settle();
    PaintWitness witness(*form);
    driver->pressKey(Qt::Key_F11);
    settle();
    ASSERT_TRUE(form->isFullScreen());
    form->repaint();
    EXPECT_GT(witness.fullScreenPaints, 0) << "the full-screen window was never painted";
    driver->pressKey(Qt::Key_Escape);
    settle();
    form->repaint();
    ASSERT_FALSE(form->isFullScreen());
    for (const std::string& fault : witness.faults)
        ADD_FAILURE() << fault;
}

TEST_F(WindowTest, AMaximisedWindowIsMaximisedAgainAfterFullScreen)
{
    form->showMaximized();
    settle();
    ASSERT_TRUE(form->isMaximized());
    const qreal zoom = form->zoom();
    for (const Qt::Key leave : {Qt::Key_Escape, Qt::Key_F11}) {
        driver->pressKey(Qt::Key_F11);
        settle();
        ASSERT_TRUE(form->isFullScreen());
        driver->pressKey(leave);
        settle();
        EXPECT_FALSE(form->isFullScreen());
        EXPECT_TRUE(form->isMaximized());
        EXPECT_EQ(form->zoom(), zoom);
        EXPECT_EQ(form->contentOrigin(), QPoint());
    }
    // And a window made normal again leaves full screen normal.
    form->showNormal();
    settle();
    driver->pressKey(Qt::Key_F11);
    settle();
    driver->pressKey(Qt::Key_Escape);
    settle();
    EXPECT_FALSE(form->isMaximized());
    EXPECT_FALSE(form->isFullScreen());
}

// Fitted to the offscreen platform's pretended 800 x 600 screen, in its
// corner and zoomed down below what the screen holds at any ratio tested,
// so that neither place nor zoom depend on the frame the platform adds later.
TEST_F(WindowTest, AWindowFittedToItsScreenReturnsToTheSameFitAfterFullScreen)
{
    TForm1 fitted;
    const double asked = 0.6 / fitted.devicePixelRatioF();
    fitted.placement().decide({0, 0}, form->designedSize(), asked, true);
    fitted.create();
    fitted.placement().place();
    fitted.show();
    settle();
    const qreal zoom = fitted.zoom();
    const QRect geometry = fitted.geometry();
    ASSERT_EQ(zoom, asked);
    EXPECT_EQ(fitted.size(), toolkit::zoomedSize(fitted.designedSize(), zoom));
    SceneDriver fittedDriver(fitted);
    fittedDriver.pressKey(Qt::Key_F11);
    settle();
    ASSERT_TRUE(fitted.isFullScreen());
    EXPECT_EQ(fitted.zoom(), toolkit::fillWindow(fitted.designedSize(), fitted.size()).zoom);
    fittedDriver.pressKey(Qt::Key_Escape);
    settle();
    EXPECT_FALSE(fitted.isFullScreen());
    EXPECT_EQ(fitted.zoom(), zoom);
    EXPECT_EQ(fitted.geometry(), geometry);
    const auto& credits = fitted.component<toolkit::Button>("btnCreditos");
    EXPECT_EQ(credits.widget().geometry(), fitted.viewport().placed(credits.bounds()));
}

// A platform that shows every window full screen (the browser's): the window
// is drawn filling its screen from its first frame, its pictures fitted once,
// before the show, for that size; out of full screen it has the fit decided
// for it.
TEST_F(WindowTest, AWindowThePlatformOpensFullScreenIsDrawnForTheScreenFromItsFirstFrame)
{
    TForm1 opened;
    const double asked = 0.6 / opened.devicePixelRatioF();
    opened.placement().decide({0, 0}, form->designedSize(), asked, true, true);
    const QSize screen = opened.screen()->geometry().size();
    const toolkit::ContentFit fill = toolkit::fillWindow(form->designedSize(), screen);
    ASSERT_NE(fill.zoom, asked);
    EXPECT_EQ(opened.zoom(), fill.zoom) << "the pictures would be decoded for a zoom never drawn";
    opened.create();
    const int decoded = toolkit::decodedPictureCount();
    PaintWitness witness(opened);
    opened.placement().place();
    // What the platform's show does.
    opened.showFullScreen();
    settle();
    opened.repaint();
    ASSERT_TRUE(opened.isFullScreen());
    EXPECT_EQ(opened.size(), screen);
    EXPECT_EQ(opened.zoom(), fill.zoom);
    EXPECT_EQ(opened.contentOrigin(), fill.origin);
    EXPECT_GT(witness.fullScreenPaints, 0) << "the full-screen window was never painted";
    EXPECT_EQ(toolkit::decodedPictureCount(), decoded) << "the pictures were fitted again on the way to the screen";
    SceneDriver openedDriver(opened);
    openedDriver.pressKey(Qt::Key_Escape);
    settle();
    opened.repaint();
    EXPECT_FALSE(opened.isFullScreen());
    EXPECT_EQ(opened.zoom(), asked);
    EXPECT_EQ(opened.contentOrigin(), QPoint());
    EXPECT_EQ(opened.size(), toolkit::zoomedSize(opened.designedSize(), asked));
    for (const std::string& fault : witness.faults)
        ADD_FAILURE() << fault;
}

} // namespace
