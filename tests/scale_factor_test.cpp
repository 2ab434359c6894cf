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

struct DpiCase {
    const char* fontDpi;        // QT_FONT_DPI; null when not set
    int setting;                // the display's DPI setting (Xft.dpi); 0: none
    double measured;            // the DPI the screen's size gives; 0: unknown
    const char* physical;       // QT_USE_PHYSICAL_DPI; null when not set
    const char* fontDpiAfter;   // what QT_FONT_DPI holds afterwards; null when it is not set
    bool physicalKept;          // QT_USE_PHYSICAL_DPI is still set afterwards
    const char* said;           // what the one line on standard error says; null when nothing is said
};

void setOrUnset(const char* name, const char* value)
{
    if (value)
        qputenv(name, value);
    else
        qunsetenv(name);
}

TEST(ScaleFactor, ADpiNoScreenHasIsBoundWithOneLine)
{
    const DpiCase cases[] = {
        // What screens have is left to Qt.
        {nullptr, 0, 0, nullptr, nullptr, false, nullptr},
        {nullptr, 144, 96, nullptr, nullptr, false, nullptr},
        {nullptr, 768, 0, nullptr, nullptr, false, nullptr},
        {"192", 0, 0, nullptr, "192", false, nullptr},
        {"768", 4000, 0, nullptr, "768", false, nullptr},  // Qt takes it in place of the setting
        // Below 96 Qt draws at a ratio of 1: nothing to bound.
        {"10", 0, 0, nullptr, "10", false, nullptr},
        {nullptr, 10, 3, "1", nullptr, true, nullptr},
        // A setting no screen has is bound.
        {nullptr, 769, 0, nullptr, "768", false, "set to 769 DPI"},
        {nullptr, 2000, 96, nullptr, "768", false, "set to 2000 DPI"},
        {nullptr, 10000, 0, nullptr, "768", false, "above 768"},
        // QT_FONT_DPI by the rules of QT_SCALE_FACTOR.
        {"4000", 0, 0, nullptr, nullptr, false, "ignoring QT_FONT_DPI=4000, above 768 DPI"},
        {"0", 0, 0, nullptr, nullptr, false, "not a positive whole number"},
        {"-96", 0, 0, nullptr, nullptr, false, "not a positive whole number"},
        {"abc", 144, 0, nullptr, nullptr, false, "not a positive whole number"},
        {"96.5", 0, 0, nullptr, nullptr, false, "not a positive whole number"},
        // A measured DPI is followed only when asked for, and not when no screen has it.
        {nullptr, 0, 5000, nullptr, nullptr, false, nullptr},
        {nullptr, 0, 5000, "0", nullptr, true, nullptr},
        {nullptr, 0, 700, "1", nullptr, true, nullptr},
        {nullptr, 0, 5000, "1", nullptr, false, "size gives 5000 DPI"},
        {nullptr, 144, 1e6, "true", nullptr, false, "QT_USE_PHYSICAL_DPI is not followed"},
    };
    for (const DpiCase& c : cases) {
        const std::string what = std::string(c.fontDpi ? c.fontDpi : "-") + " " + std::to_string(c.setting) + " "
            + std::to_string(c.measured) + " " + (c.physical ? c.physical : "-");
        setOrUnset("QT_FONT_DPI", c.fontDpi);
        setOrUnset("QT_USE_PHYSICAL_DPI", c.physical);
        testing::internal::CaptureStderr();
        toolkit::boundDpi("gotario", {c.setting, c.measured});
        const std::string said = testing::internal::GetCapturedStderr();
        if (c.fontDpiAfter)
            EXPECT_EQ(qgetenv("QT_FONT_DPI"), QByteArray(c.fontDpiAfter)) << what;
        else
            EXPECT_FALSE(qEnvironmentVariableIsSet("QT_FONT_DPI")) << what;
        EXPECT_EQ(qEnvironmentVariableIsSet("QT_USE_PHYSICAL_DPI"), c.physicalKept) << what;
        if (c.said) {
            EXPECT_NE(said.find(c.said), std::string::npos) << what << ": " << said;
            EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << what << ": " << said;
        } else {
            EXPECT_EQ(said, "") << what;
        }
    }
    qunsetenv("QT_FONT_DPI");
    qunsetenv("QT_USE_PHYSICAL_DPI");
}

} // namespace
