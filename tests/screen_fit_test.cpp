// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScreenFit.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

using toolkit::ContentFit;
using toolkit::WindowFit;

const QSize kDesigned(1169, 583);
// Openbox's frame: a 20-pixel title bar and a 1-pixel border.
const QMargins kFrame(1, 20, 1, 1);
const QPoint kDesignedPosition(107, 81);

struct FitCase {
    const char* screen;
    QRect available;
    double largestZoom;
    WindowFit expected;
};

TEST(ScreenFit, TheWindowKeepsItsSizeAndPlaceWhereItFitsAndShrinksAsAWholeWhereItDoesNot)
{
    const FitCase cases[] = {
        // 1400 x 1000 with a 30-pixel panel holds it: nothing changes.
        {"1400 x 1000", {0, 0, 1400, 970}, 1, {1, {1169, 583}, {107, 81}}},
        // Too narrow: the frame's 1024 pixels decide, and it moves left only.
        {"1024 x 768", {0, 0, 1024, 738}, 1, {1022.0 / 1169, {1022, 510}, {0, 81}}},
        // Too low as well once narrowed: it moves up only as far as needed.
        {"1024 x 600", {0, 0, 1024, 570}, 1, {1022.0 / 1169, {1022, 510}, {0, 39}}},
        {"800 x 600", {0, 0, 800, 570}, 1, {798.0 / 1169, {798, 398}, {0, 81}}},
        // Wide enough but too short: the frame's 500 pixels of height decide,
        // its bottom border included, and it moves up only.
        {"1400 x 530", {0, 0, 1400, 500}, 1, {479.0 / 583, {960, 479}, {107, 0}}},
        // A zoom asked below 1 on a screen that holds the whole window.
        {"1400 x 1000 asked 0.75", {0, 0, 1400, 970}, 0.75, {0.75, {877, 437}, {107, 81}}},
        // Smaller than a quarter is not drawn: at a quarter, in the corner.
        {"200 x 100", {0, 0, 200, 100}, 1, {0.25, {292, 146}, {0, 0}}},
        // A second screen to the right: placed on it, not at x 107.
        {"a second screen, 1024 x 768", {1400, 0, 1024, 738}, 1, {1022.0 / 1169, {1022, 510}, {1400, 81}}},
    };
    for (const FitCase& c : cases) {
        const WindowFit fit = toolkit::fitWindow(kDesigned, kFrame, c.available, kDesignedPosition, c.largestZoom);
        EXPECT_NEAR(fit.zoom, c.expected.zoom, 1e-9) << c.screen;
        EXPECT_EQ(fit.clientSize, c.expected.clientSize) << c.screen;
        EXPECT_EQ(fit.position, c.expected.position) << c.screen;
        const QRect frame(fit.position, fit.clientSize.grownBy(kFrame));
        if (fit.zoom > 0.25) {
            EXPECT_TRUE(c.available.contains(frame)) << c.screen;
        }
    }
}

// Qt gives a screen's logical size rounded: 1600 x 1000 pixels at 1.5 are
// 1067 x 667, which are 1601 x 1001 pixels again. A pixel less on the right
// and at the bottom lies wholly on the screen; a whole ratio needs nothing.
TEST(ScreenFit, AtAFractionalRatioTheUsableAreaIsAPixelSmaller)
{
    const std::tuple<double, QRect, QRect> cases[] = {
        {1.5, {0, 0, 1067, 667}, {0, 0, 1066, 666}},
        {1.25, {0, 0, 1280, 770}, {0, 0, 1279, 769}},
        {1.5, {1067, 20, 1067, 647}, {1067, 20, 1066, 646}},  // a second screen keeps its origin
        {1, {0, 0, 1600, 1000}, {0, 0, 1600, 1000}},
        {2, {0, 0, 800, 500}, {0, 0, 800, 500}},
    };
    for (const auto& [ratio, available, usable] : cases)
        EXPECT_EQ(toolkit::usableArea(available, ratio), usable) << ratio;
}

TEST(ScreenFit, ShrunkTheWindowKeepsTheDesignedAspect)
{
    for (const int width : {640, 800, 1024, 1100}) {
        const WindowFit fit = toolkit::fitWindow(kDesigned, kFrame, {0, 0, width, 2000}, kDesignedPosition);
        EXPECT_NEAR(double(fit.clientSize.width()) / fit.clientSize.height(), 1169.0 / 583, 0.01) << width;
    }
}

TEST(ScreenFit, FullScreenTheDesignedWindowIsAsLargeAsTheScreenHoldsItCentred)
{
    const std::pair<QSize, ContentFit> cases[] = {
        {{1920, 1080}, {1920.0 / 1169, {0, 61}}},   // as wide as the screen, centred in height
        {{1024, 768}, {1024.0 / 1169, {0, 128}}},
        {{1169, 583}, {1, {0, 0}}},
        {{1000, 2000}, {1000.0 / 1169, {0, 750}}},
        {{3000, 583}, {1, {915, 0}}},               // as high as the screen, centred in width
    };
    for (const auto& [screen, expected] : cases) {
        const ContentFit fill = toolkit::fillWindow(kDesigned, screen);
        EXPECT_NEAR(fill.zoom, expected.zoom, 1e-9) << screen.width() << " x " << screen.height();
        EXPECT_EQ(fill.origin, expected.origin) << screen.width() << " x " << screen.height();
    }
}

} // namespace
