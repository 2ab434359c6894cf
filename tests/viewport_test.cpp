// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Viewport.h"

#include <gtest/gtest.h>

namespace {

using toolkit::Viewport;

// One row of the rectangle tables below. Both rectangles are x, y, width, height; "logical" is in
// designed pixels and "window" is the result expected once the viewport's zoom and origin are
// applied.
struct RectCase {
    const char* what;
    Viewport viewport;
    QRect logical;
    QRect window;
};

// Left and top edges round down, right and bottom edges round up, after the zoom and then the
// origin. At 1.5 with origin 10, the column 1 .. 2 becomes 11.5 .. 13 and so takes pixels 11 and
// 12.
TEST(Viewport, ARectangleMapsToEveryWindowPixelItTouches)
{
    const RectCase cases[] = {
        {"designed size", Viewport(1), {10, 20, 30, 40}, {10, 20, 30, 40}},
        {"designed size, centred", Viewport(1, {5, 7}), {10, 20, 30, 40}, {15, 27, 30, 40}},
        // 0.75 .. 3: the pixel the left edge half covers is touched too.
        {"zoomed down", Viewport(0.75), {1, 1, 3, 3}, {0, 0, 3, 3}},
        {"zoomed up, centred", Viewport(1.5, {10, 0}), {1, 1, 1, 1}, {11, 1, 2, 2}},
        // One logical row at the zoom of a 1400-pixel-wide full screen
        // covers 137 * 1.1976 = 164.07 .. 165.27: rows 164 and 165.
        {"a row at a full screen's zoom", Viewport(1400.0 / 1169), {988, 137, 1, 1}, {1183, 164, 2, 2}},
        {"empty stays empty", Viewport(2), {4, 4, 0, 0}, {8, 8, 0, 0}},
    };
    for (const RectCase& c : cases)
        EXPECT_EQ(c.viewport.toWindow(c.logical), c.window) << c.what;
}

// Each edge is rounded to the nearest pixel on its own, and the size is what lies between them. At
// 1.5 the top 826.5 goes to 827 and the bottom stays 864, which gives a height of 37.
TEST(Viewport, AWindowedComponentKeepsTheSizeOfItsZoomedBox)
{
    const RectCase cases[] = {
        {"designed size", Viewport(1), {1088, 551, 75, 25}, {1088, 551, 75, 25}},
        // Touched pixels would make it 114 x 39; rounded edges keep 112.5 x 37.5 near.
        {"at one and a half", Viewport(1.5), {1088, 551, 75, 25}, {1632, 827, 113, 37}},
        {"zoomed down", Viewport(0.75), {1088, 551, 75, 25}, {816, 413, 56, 19}},
        {"centred", Viewport(2, {0, 13}), {10, 10, 5, 5}, {20, 33, 10, 10}},
    };
    for (const RectCase& c : cases)
        EXPECT_EQ(c.viewport.placed(c.logical), c.window) << c.what;
}

TEST(Viewport, APointMapsThereAndBack)
{
    const Viewport viewports[] = {Viewport(1), Viewport(0.75, {3, 0}), Viewport(1.5, {0, 40}), Viewport(1400.0 / 1169, {0, 117})};
    for (const Viewport& v : viewports) {
        const QPointF logical(494.5, 443.5);
        // The origin is added after the zoom and is not itself scaled.
        EXPECT_EQ(v.toWindow(logical), QPointF(v.origin()) + logical * v.zoom()) << v.zoom();
        const QPointF back = v.fromWindow(v.toWindow(logical));
        // Dividing by a zoom such as 1400 / 1169 can leave a rounding error, hence the tolerance.
        EXPECT_NEAR(back.x(), logical.x(), 1e-9) << v.zoom();
        EXPECT_NEAR(back.y(), logical.y(), 1e-9) << v.zoom();
    }
    // The window pixel left of the content is left of the designed window.
    EXPECT_LT(Viewport(2, {100, 0}).fromWindow(QPointF(99, 0)).x(), 0);
}

// The rectangles are mapped one by one; mapping the region's bounding box would also repaint the
// gap between them.
TEST(Viewport, ARegionRepaintsWhatEachOfItsRectanglesTouches)
{
    const QRegion logical = QRegion(0, 0, 3, 3) | QRegion(10, 10, 1, 1);
    EXPECT_EQ(Viewport(1).toWindow(logical), logical);
    EXPECT_EQ(Viewport(1, {2, 1}).toWindow(logical), logical.translated(2, 1));
    EXPECT_EQ(Viewport(0.5).toWindow(logical), QRegion(0, 0, 2, 2) | QRegion(5, 5, 1, 1));
    EXPECT_EQ(Viewport(1.5, {0, 10}).toWindow(logical), QRegion(0, 10, 5, 5) | QRegion(15, 25, 2, 2));
}

struct ScreenCase {
    const char* what;
    QRect global;
    QPoint screenOrigin;
    double ratio;
    QRect device;
};

// Only the distance from the screen's corner is scaled, the corner itself stays: x 1500 on a
// screen starting at 1400 gives 1400 + 100 * 2 = 1600. Partly covered pixels count as whole ones.
TEST(Viewport, EachScreenIsScaledAboutItsOwnTopLeftCorner)
{
    const ScreenCase cases[] = {
        {"unscaled", {10, 20, 30, 40}, {0, 0}, 1, {10, 20, 30, 40}},
        {"at one and a half", {1, 1, 1, 1}, {0, 0}, 1.5, {1, 1, 2, 2}},
        {"a second screen at twice", {1500, 10, 20, 10}, {1400, 0}, 2, {1600, 20, 40, 20}},
        {"a screen below, at 1.25", {0, 800, 8, 8}, {0, 768}, 1.25, {0, 808, 10, 10}},
    };
    for (const ScreenCase& c : cases)
        EXPECT_EQ(toolkit::toDevicePixels(c.global, c.screenOrigin, c.ratio), c.device) << c.what;
}

TEST(Viewport, ADesignedPositionInDevicePixelsIsRoundedToTheNearestLogicalPixel)
{
    // At 1.25, 107 / 1.25 = 85.6 gives 86, where truncation would give 85; at 2, the halves 53.5
    // and 40.5 go up.
    const std::pair<double, QPoint> cases[] = {
        {1, {107, 81}}, {1.25, {86, 65}}, {1.5, {71, 54}}, {2, {54, 41}}, {3, {36, 27}},
    };
    for (const auto& [ratio, logical] : cases)
        EXPECT_EQ(toolkit::toLogicalPixels({107, 81}, ratio), logical) << ratio;
}

} // namespace
