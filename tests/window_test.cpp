// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowComponents.h"
#include "WindowFixture.h"

#include "Button.h"
#include "Image.h"
#include "ScreenFit.h"
#include "ScreenPlacement.h"
#include "Viewport.h"

#include <QApplication>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const QString kNoWater = "No hay agua suficiente";


TEST_F(WindowTest, StartsWithAFullTankAndEmptyTotals)
{
    EXPECT_EQ(form->windowTitle(), "Gotario");
    EXPECT_EQ(form->size(), inWindow(QRect(0, 0, 1169, 583)).size());
    EXPECT_EQ(form->designedPosition(), QPoint(107, 81));
    EXPECT_EQ(form->components().size(), windowComponentCount());
    EXPECT_EQ(caption("lblCapacidadTanque"), "650");
    EXPECT_EQ(gauge(), 0);
    for (const Actividad& a : actividades())
        EXPECT_EQ(caption(TForm1::totalOf(a)), "0");
}

TEST_F(WindowTest, NonLabelComponentsStandAtTheirDesignedPlaces)
{
    const std::pair<const char*, QRect> places[] = {
        {"imgFondo", {0, 0, 1168, 576}},          {"imgTanque", {872, 48, 271, 276}},
        {"shapeVaciarTanque", {944, 136, 88, 0}}, {"Shape1", {464, 16, 249, 169}},
        {"imgInformacion", {880, 24, 48, 52}},    {"btnReiniciar", {1080, 8, 75, 25}},
        {"btnCreditos", {1088, 551, 75, 25}}};
    for (const auto& [name, rect] : places)
        EXPECT_EQ(form->findComponent(name)->bounds(), rect) << name;
    const auto& credits = form->component<toolkit::Button>("btnCreditos").widget();
    EXPECT_EQ(credits.geometry(), inWindow(QRect(1088, 551, 75, 25)));
    EXPECT_EQ(credits.text(), QString::fromUtf8("Créditos"));
}

// The extents the chosen faces give (Liberation Sans for the title and the
// table, at 27 pixels), measured once: the title's arrow ends short of the
// icon, and the longest name of the table ends short of its total. The arrow
// is not in Liberation Sans: the desktop draws it in its DejaVu Sans, a
// program carrying its faces in the condensed face it carries, a pixel wider.
TEST_F(WindowTest, LabelsMeasureThemselvesToTheirCaption)
{
#ifdef GOTARIO_CARRIED_FONTS
    constexpr int kTitleWidth = 553;
#else
    constexpr int kTitleWidth = 552;
#endif
    toolkit::Label& title = label("lblTitulo");
    EXPECT_EQ(title.bounds(), QRect(296, 32, kTitleWidth, 30));
    EXPECT_LT(title.bounds().right(), 880) << "the title's arrow points at the icon, not over it";
    EXPECT_EQ(label("lblLavamanos").bounds(), QRect(79, 184, 140, 30));
    EXPECT_LT(label("lblLavamanos").bounds().right(), label("lblLavamanosCantidad").bounds().left());
    // A new caption moves the label's right and bottom edges only.
    label("lblLavamanos").setCaption("L");
    EXPECT_EQ(label("lblLavamanos").bounds().topLeft(), QPoint(79, 184));
    EXPECT_LT(label("lblLavamanos").bounds().width(), 20);
}

TEST_F(WindowTest, HoveringAHotspotShowsItsRedPromptAndLeavingHidesIt)
{
    const QRect hotspot = label("lblLavarAuto").bounds();
    EXPECT_EQ(countRed(driver->render(), hotspot, ratio()), 0);
    driver->moveTo(hotspot.center());
    EXPECT_EQ(caption("lblLavarAuto"), "   Usar 200 L");
    EXPECT_GT(countRed(driver->render(), label("lblLavarAuto").bounds(), ratio()), 100);
    driver->moveTo({1000, 300});
    EXPECT_EQ(caption("lblLavarAuto"), QString(33, ' '));
    EXPECT_EQ(countRed(driver->render(), hotspot, ratio()), 0);
}

// A hidden hotspot's caption is spaces of the icon font's width, 7 pixels at
// 24, one em high: each covers the rectangle it was laid out to cover, before
// any prompt has shown in it (its face not yet loaded) and again once a prompt
// has shown and gone.
TEST_F(WindowTest, HiddenHotspotsCoverTheirDesignedRectangles)
{
    const std::pair<const char*, QRect> hotspots[] = {
        {"lblUsarDucha", {456, 432, 77, 24}},      {"lblUsarInodoro", {552, 480, 77, 24}},
        {"lblRegarArbol", {69, 416, 189, 24}},     {"lblUsarLavarropas", {360, 280, 112, 24}},
        {"lblUsarLavamanos", {392, 424, 77, 24}},  {"lblLavarAuto", {872, 464, 231, 24}},
        {"lblUsarAguaCocina", {472, 240, 105, 24}}};
    for (const auto& [name, rect] : hotspots)
        EXPECT_EQ(label(name).bounds(), rect) << name;
    for (const auto& [name, rect] : hotspots) {
        driver->moveTo(rect.center());
        EXPECT_FALSE(caption(name).trimmed().isEmpty()) << name;
        EXPECT_EQ(label(name).bounds().height(), 24) << name;
        driver->moveTo({1000, 300});
        EXPECT_EQ(label(name).bounds(), rect) << name;
    }
}

TEST_F(WindowTest, TheTreeGetsItsWholeWidthBackAfterTheFirstHover)
{
    const QRect first = label("lblRegarArbol").bounds();
    driver->moveTo({first.left() + 5, first.center().y()});
    driver->moveTo({first.left() + 5, first.top() - 20});
    EXPECT_EQ(label("lblRegarArbol").bounds(), first);
    driver->moveTo({first.right() - 3, first.center().y()});
    EXPECT_EQ(caption("lblRegarArbol"), "   Usar 100 L") << "the right part of the tree still prompts";
}

TEST_F(WindowTest, AClickAddsToTheTotalAndDrawsFromTheTank)
{
    use("lblUsarDucha");
    EXPECT_EQ(caption("lblDuchaCantidad"), "65");
    EXPECT_EQ(caption("lblCapacidadTanque"), "585");
    EXPECT_EQ(gauge(), 8);
    EXPECT_EQ(caption("lblUsarDucha"), "   Usar 65 L") << "the prompt stays after the click";
    use("lblUsarDucha");
    EXPECT_EQ(caption("lblDuchaCantidad"), "130");
    EXPECT_EQ(caption("lblCapacidadTanque"), "520");
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(WindowTest, ATankTooShortRefusesAndChangesNothing)
{
    for (int i = 0; i < 3; ++i)
        use("lblLavarAuto");
    ASSERT_EQ(caption("lblCapacidadTanque"), "50");
    use("lblLavarAuto");
    EXPECT_EQ(messages, QStringList{kNoWater});
    EXPECT_EQ(caption("lblAutoCantidad"), "600");
    EXPECT_EQ(caption("lblCapacidadTanque"), "50");
    EXPECT_EQ(gauge(), 77);
}

TEST_F(WindowTest, WithThirtyLitersLeftTheWashbasinFitsAndTheKitchenDoesNot)
{
    for (const char* h : {"lblLavarAuto", "lblRegarArbol", "lblUsarDucha", "lblUsarDucha", "lblUsarDucha",
                          "lblUsarDucha", "lblUsarAguaCocina", "lblUsarLavamanos"})
        use(h);
    ASSERT_EQ(caption("lblCapacidadTanque"), "30");
    use("lblUsarLavamanos");
    EXPECT_EQ(caption("lblLavamanosCantidad"), "60");
    EXPECT_EQ(caption("lblCapacidadTanque"), "0");
    EXPECT_EQ(gauge(), 84);
    use("lblUsarAguaCocina");
    EXPECT_EQ(caption("lblCocinaCantidad"), "30");
    EXPECT_EQ(messages, QStringList{kNoWater});
}

TEST_F(WindowTest, TheWashbasinOwnsItsOverlapWithTheShower)
{
    driver->click({460, 440});
    EXPECT_EQ(caption("lblUsarLavamanos"), "   Usar 30 L");
    EXPECT_EQ(caption("lblUsarDucha"), QString(11, ' '));
    EXPECT_EQ(caption("lblLavamanosCantidad"), "30");
    EXPECT_EQ(caption("lblDuchaCantidad"), "0");
}

TEST_F(WindowTest, FastPressesDrawOnceForEachPair)
{
    const QPoint p = label("lblUsarInodoro").bounds().center();
    driver->moveTo(p);
    for (int i = 0; i < 4; ++i) {
        driver->press(p);
        driver->release(p);
    }
    EXPECT_EQ(caption("lblInodoroCantidad"), "12");
    EXPECT_EQ(caption("lblCapacidadTanque"), "638");
    EXPECT_EQ(gauge(), 1);
}

bool isBlack(const QColor& c)
{
    return c.red() < 40 && c.green() < 40 && c.blue() < 40;
}

bool isTankBlue(const QColor& c)
{
    return c.red() < 60 && std::abs(c.green() - 87) < 40 && c.blue() > 200;
}

// The rows of the tank body, x 948..1027 from y 136 down, that are still blue.
int blueRowsLeft(const QImage& image, qreal ratio)
{
    int rows = 0;
    const int top = static_cast<int>(std::ceil(136 * ratio));
    const int bottom = static_cast<int>(std::floor(219 * ratio));
    for (int y = top; y <= bottom; ++y) {
        bool allBlue = true;
        for (int x = static_cast<int>(std::ceil(948 * ratio)); x <= static_cast<int>(1027 * ratio); ++x)
            allBlue = allBlue && isTankBlue(image.pixelColor(x, y));
        rows += allBlue ? 1 : 0;
    }
    return rows;
}

TEST_F(WindowTest, TheGaugeGrowsFromTheTopOverTheTankBody)
{
    // The body's last row is blended with the band below it: its device
    // rows may go either way.
    const int bodyRows = blueRowsLeft(driver->render(), ratio());
    EXPECT_NEAR(bodyRows, static_cast<int>(std::floor(219 * ratio())) - static_cast<int>(std::ceil(136 * ratio())) + 1, 1);

    for (int i = 0; i < 2; ++i)
        use("lblUsarInodoro");
    // Height 1 shows as a black line: only the outline.
    QImage image = driver->render();
    EXPECT_TRUE(isBlack(pixelAt(image, 988, 136)));
    EXPECT_TRUE(isTankBlue(pixelAt(image, 988, 138)));

    use("lblUsarDucha");  // 77 liters in all: 9 rows, black across the body's whole width
    image = driver->render();
    const int top = static_cast<int>(std::lround(136 * ratio()));
    // Its edges are rounded to device pixels, its height with them.
    const int rows = static_cast<int>(std::lround((136 + 9) * ratio())) - top;
    for (int x : {944, 948, 988, 1027, 1031}) {
        const int dx = static_cast<int>(x * ratio());
        EXPECT_TRUE(isBlack(image.pixelColor(dx, top))) << x;
        EXPECT_TRUE(isBlack(image.pixelColor(dx, top + rows - 1))) << x;
    }
    EXPECT_TRUE(isTankBlue(image.pixelColor(static_cast<int>(988 * ratio()), top + rows + 1)));
    EXPECT_NEAR(blueRowsLeft(image, ratio()), bodyRows - rows, 1);
}

TEST_F(WindowTest, AFullGaugeCoversTheTankBodyAtAnyScale)
{
    for (int i = 0; i < 10; ++i)
        use("lblUsarDucha");
    ASSERT_EQ(gauge(), 84);
    EXPECT_EQ(blueRowsLeft(driver->render(), ratio()), 0);
    use("lblUsarDucha");
    EXPECT_EQ(messages, QStringList{kNoWater});
}

// Zoomed by a fraction, the gauge still covers every device row of the tank
// body that its scaled rectangle touches: the picture beneath half fills the
// body's top row, which showed as a blue line above the gauge (full screen
// on a 1400 x 1000 screen). Zooms near 1.2, and the full-screen zooms of
// common classroom screens.
TEST_F(WindowTest, AZoomedGaugeLeavesNoRowOfTheTankBodyAboveIt)
{
    std::vector<toolkit::ContentFit> zooms;
    for (const qreal zoom : {1.1976, 1.2, 1.21})
        zooms.push_back({zoom, {}});
    for (const QSize screen : {QSize(1366, 768), QSize(1920, 1080), QSize(1400, 1000)})
        zooms.push_back(toolkit::fillWindow(form->designedSize(), screen));
    auto& shape = form->component<toolkit::Shape>("shapeVaciarTanque");
    for (const toolkit::ContentFit& z : zooms) {
        // Only as large as the tank needs: the rest of the screen is not looked at.
        form->resize(z.origin.x() + static_cast<int>(1150 * z.zoom), z.origin.y() + static_cast<int>(330 * z.zoom));
        form->placement().setViewport(toolkit::Viewport(z.zoom, z.origin));
        const qreal dpr = form->devicePixelRatioF();
        const auto device = [&](QPointF logical) { return form->toWindow(logical) * dpr; };
        // The gauge's columns that lie wholly inside its scaled rectangle,
        // from the tank picture's top down to the gauge's last whole row.
        const int left = static_cast<int>(std::ceil(device({944, 0}).x()));
        const int right = static_cast<int>(std::floor(device({1032, 0}).x())) - 1;
        const int top = static_cast<int>(std::floor(device({0, 48}).y()));
        for (const int height : {1, 2, 9, 84}) {
            shape.setHeight(height);
            const QImage image = driver->render();
            const int last = static_cast<int>(std::floor(device({0, 136.0 + height}).y())) - 1;
            int blue = 0;
            for (int y = top; y <= last; ++y)
                for (int x = left; x <= right; ++x)
                    blue += isTankBlue(image.pixelColor(x, y)) ? 1 : 0;
            EXPECT_EQ(blue, 0) << "zoom " << z.zoom << ", gauge " << height << ": blue pixels at or above its bottom";
        }
    }
}

TEST_F(WindowTest, RestartRefillsAndClearsButKeepsAShowingPrompt)
{
    for (const Actividad& a : actividades())
        use(TForm1::hotspotOf(a));
    driver->moveTo(label("lblUsarDucha").bounds().center());
    form->component<toolkit::Button>("btnReiniciar").widget().click();
    form->component<toolkit::Button>("btnReiniciar").widget().click();
    EXPECT_EQ(caption("lblCapacidadTanque"), "650");
    EXPECT_EQ(gauge(), 0);
    for (const Actividad& a : actividades())
        EXPECT_EQ(caption(TForm1::totalOf(a)), "0");
    EXPECT_EQ(caption("lblUsarDucha"), "   Usar 65 L");
    use("lblUsarDucha");
    EXPECT_EQ(caption("lblCapacidadTanque"), "585");
    EXPECT_EQ(gauge(), 8);
}

TEST_F(WindowTest, TheInformationPictureExplainsTheExerciseAlsoBelowTheIcon)
{
    driver->click({900, 74});  // the rows below the drawn icon belong to its box
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].toUtf8().size(), 228);
    EXPECT_TRUE(messages[0].startsWith("Se intenta concientizar acerca del agua potable"));
    EXPECT_TRUE(messages[0].endsWith(QString::fromUtf8("hasta encontrar el botón de usar")));
}

TEST_F(WindowTest, TheCreditsAreThreeSentences)
{
    form->component<toolkit::Button>("btnCreditos").widget().click();
    ASSERT_EQ(messages.size(), 1);
    const QString credits = messages[0];
    const int authors = credits.indexOf("Autores:");
    const int course = credits.indexOf(QString::fromUtf8("Cátedra:"));
    const int software = credits.indexOf("Software utilizado:");
    EXPECT_EQ(authors, 0);
    EXPECT_GT(course, authors);
    EXPECT_GT(software, course);
    EXPECT_EQ(credits.count(". "), 2);
    EXPECT_TRUE(credits.contains("Qt 6"));
}

TEST_F(WindowTest, KeysWorkTheButtonsInTabOrder)
{
    QPushButton& restart = form->component<toolkit::Button>("btnReiniciar").widget();
    QPushButton& credits = form->component<toolkit::Button>("btnCreditos").widget();
    form->activateWindow();
    EXPECT_EQ(form->focusWidget(), &restart);

    use("lblUsarDucha");
    driver->pressKey(Qt::Key_Return);
    EXPECT_EQ(caption("lblCapacidadTanque"), "650") << "Enter at start restarts";
    use("lblUsarDucha");
    driver->pressKey(Qt::Key_Space);
    EXPECT_EQ(caption("lblCapacidadTanque"), "650") << "so does Space";
    driver->pressKey(Qt::Key_Escape);
    EXPECT_TRUE(messages.isEmpty());

    driver->pressKey(Qt::Key_Tab);
    EXPECT_EQ(form->focusWidget(), &credits);
    driver->pressKey(Qt::Key_Enter);
    EXPECT_EQ(messages.size(), 1);
    driver->pressKey(Qt::Key_Tab);
    EXPECT_EQ(form->focusWidget(), &restart);
}

TEST_F(WindowTest, ResizingMovesNothingAndShowsTheButtonFace)
{
    const QRect hotspot = label("lblUsarDucha").bounds();
    form->resize(1500, 800);
    EXPECT_EQ(label("lblUsarDucha").bounds(), hotspot);
    const QImage image = driver->render();
    EXPECT_EQ(pixelAt(image, 1400, 700), QColor(240, 240, 240));
    EXPECT_EQ(form->component<toolkit::Button>("btnCreditos").widget().geometry().topLeft(),
              inWindow(QRect(1088, 551, 75, 25)).topLeft());
}

} // namespace

namespace {

TEST_F(WindowTest, FullScreenDrawsTheWholeWindowAsLargeAsTheScreenHoldsItCentred)
{
    const QSize windowed = form->size();
    const qreal windowedZoom = form->zoom();
    driver->pressKey(Qt::Key_F11);
    QApplication::processEvents();
    ASSERT_TRUE(form->isFullScreen());
    // Whatever size the platform gives the full-screen window (the offscreen
    // one keeps its own ideas; the end-to-end test has a real screen).
    const QSize full = form->size();
    const qreal zoom = std::min(full.width() / 1169.0, full.height() / 583.0);
    EXPECT_NEAR(form->zoom(), zoom, 1e-9);
    // Centred, the rest in the window's own colour.
    const QImage image = driver->render();
    const QPointF tankBody = form->toWindow(QPointF(988.5, 180.5)) * form->devicePixelRatioF();
    EXPECT_TRUE(isTankBlue(image.pixelColor(tankBody.toPoint())));
    const int top = static_cast<int>(form->contentOrigin().y() * form->devicePixelRatioF());
    if (top > 1) {
        EXPECT_EQ(image.pixelColor(image.width() / 2, top / 2), QColor(240, 240, 240));
    }
    const auto& credits = form->component<toolkit::Button>("btnCreditos").widget();
    EXPECT_NEAR(credits.width(), 75 * zoom, 1);
    EXPECT_EQ(credits.geometry().topLeft(), form->toWindow(QPointF(1088, 551)).toPoint());

    // The uses answer where they are drawn, and the keys work the same.
    use("lblUsarDucha");
    EXPECT_EQ(caption("lblDuchaCantidad"), "65");
    driver->pressKey(Qt::Key_1);
    EXPECT_EQ(caption("lblInodoroCantidad"), "6");

    // Escape returns to the window as it was; there it does nothing.
    driver->pressKey(Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(form->isFullScreen());
    EXPECT_EQ(form->zoom(), windowedZoom);
    EXPECT_EQ(form->contentOrigin(), QPoint());
    EXPECT_EQ(form->size(), windowed);
    driver->pressKey(Qt::Key_Escape);
    EXPECT_FALSE(form->isFullScreen());
    // F11 once more, and F11 again, returns too.
    driver->pressKey(Qt::Key_F11);
    QApplication::processEvents();
    EXPECT_TRUE(form->isFullScreen());
    driver->pressKey(Qt::Key_F11);
    QApplication::processEvents();
    EXPECT_FALSE(form->isFullScreen());
    EXPECT_EQ(form->zoom(), windowedZoom);
}

} // namespace
