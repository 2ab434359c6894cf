// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StartEnvironment.h"

#include <QtGlobal>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace {

struct FactorCase {
    const char* value;
    double zoom;          // the window's own zoom
    const char* leftToQt; // what QT_SCALE_FACTOR holds afterwards; null when it is dropped
    const char* said;     // what the one line on standard error says; null when nothing is said
};

TEST(ScaleFactor, QtKeepsWhatItPaintsRightAndTheWindowTakesTheRestAsItsZoom)
{
    const FactorCase cases[] = {
        {"1", 1, "1", nullptr},
        {"1.5", 1, "1.5", nullptr},
        {"3", 1, "3", nullptr},
        {"8", 1, "8", nullptr},
        // Below 1 Qt paints wrong: the window zooms itself instead.
        {"0.85", 0.85, nullptr, nullptr},
        {"0.75", 0.75, nullptr, nullptr},
        {"0.25", 0.25, nullptr, nullptr},
        // Smaller than a quarter is raised to a quarter.
        {"0.1", 0.25, nullptr, "below 0.25"},
        {"1e-9", 0.25, nullptr, "below 0.25"},
        // No screen holds the window: the screen's own scale, and the window fitted to it.
        {"30", 1, nullptr, "above 8"},
        {"100", 1, nullptr, "above 8"},
        {"1e300", 1, nullptr, "above 8"},
        // Not a positive number at all.
        {"0", 1, nullptr, "not a positive number"},
        {"-1", 1, nullptr, "not a positive number"},
        {"abc", 1, nullptr, "not a positive number"},
        {"inf", 1, nullptr, "not a positive number"},
        {"nan", 1, nullptr, "not a positive number"},
    };
    for (const FactorCase& c : cases) {
        qputenv("QT_SCALE_FACTOR", c.value);
        testing::internal::CaptureStderr();
        const double zoom = toolkit::takeScaleFactor("gotario");
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_DOUBLE_EQ(zoom, c.zoom) << c.value;
        if (c.leftToQt)
            EXPECT_EQ(qgetenv("QT_SCALE_FACTOR"), QByteArray(c.leftToQt)) << c.value;
        else
            EXPECT_FALSE(qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) << c.value;
        if (c.said) {
            EXPECT_NE(said.find(c.said), std::string::npos) << c.value << ": " << said;
            EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << c.value << ": " << said;
        } else {
            EXPECT_EQ(said, "") << c.value;
        }
    }
    qunsetenv("QT_SCALE_FACTOR");
    EXPECT_DOUBLE_EQ(toolkit::takeScaleFactor("gotario"), 1);
}

struct ScreenFactorsCase {
    const char* value;
    double zoom;          // the window's own zoom
    const char* leftToQt; // what QT_SCREEN_SCALE_FACTORS holds afterwards
    const char* said;     // what the one line on standard error says; null when nothing is said
};

TEST(ScaleFactor, EachScreensFactorFollowsTheSameRules)
{
    const ScreenFactorsCase cases[] = {
        {"1;2", 1, "1;2", nullptr},
        {"HDMI-1=1.5;eDP-1=1", 1, "HDMI-1=1.5;eDP-1=1", nullptr},
        // Below 1 on the first screen: the window zooms itself.
        {"0.5", 0.5, "1", nullptr},
        {"0.75;2", 0.75, "1;2", nullptr},
        {"eDP-1=0.5", 0.5, "eDP-1=1", nullptr},
        {"0.1", 0.25, "1", "below 0.25"},
        // Values Qt cannot use are 1 in their place, so the others stay with their screens.
        {"inf", 1, "1", "not a positive number"},
        {"nan;2", 1, "1;2", "not a positive number"},
        {"2;abc", 1, "2;1", "not a positive number"},
        {"-1", 1, "1", "not a positive number"},
        {"HDMI-1=30", 1, "HDMI-1=1", "above 8"},
        {"1e300;1", 1, "1;1", "above 8"},
    };
    for (const ScreenFactorsCase& c : cases) {
        qputenv("QT_SCREEN_SCALE_FACTORS", c.value);
        testing::internal::CaptureStderr();
        const double zoom = toolkit::takeScreenScaleFactors("gotario");
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_DOUBLE_EQ(zoom, c.zoom) << c.value;
        EXPECT_EQ(qgetenv("QT_SCREEN_SCALE_FACTORS"), QByteArray(c.leftToQt)) << c.value;
        if (c.said) {
            EXPECT_NE(said.find(c.said), std::string::npos) << c.value << ": " << said;
            EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << c.value << ": " << said;
        } else {
            EXPECT_EQ(said, "") << c.value;
        }
    }
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    EXPECT_DOUBLE_EQ(toolkit::takeScreenScaleFactors("gotario"), 1);
}

} // namespace
