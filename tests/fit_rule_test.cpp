// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FitRule.h"

#include <gtest/gtest.h>

namespace {

using toolkit::FitSize;
using toolkit::fitPicture;

// One row of the table: a picture of pw x ph pixels, the box of bw x bh it must fit, and the size
// it should be drawn at. The test's printer writes only the row's name, so a failure reads as
// words.
struct Fit {
    const char* what;
    int pw, ph, bw, bh;
    FitSize drawn;
    friend std::ostream& operator<<(std::ostream& out, const Fit& f) { return out << f.what; }
};

} // namespace

namespace toolkit {
// Lives in FitSize's own namespace because the test library finds it by argument-dependent lookup;
// from the unnamed namespace it would not be found there.
std::ostream& operator<<(std::ostream& out, const FitSize& s) { return out << s.width << " x " << s.height; }
} // namespace toolkit

namespace {

class FitRule : public testing::TestWithParam<Fit> {};

TEST_P(FitRule, DrawsThisSize)
{
    const Fit& f = GetParam();
    EXPECT_EQ(fitPicture(f.pw, f.ph, f.bw, f.bh), f.drawn) << f.what;
}

// The tighter side sets the scale and the other is rounded down: the tank's height gives 1147 *
// 276 / 1390 = 227.75, so 227. In the huge row 60000 * 40000 is 2.4 thousand million, past a
// 32-bit int. Test names take the index because they may not hold spaces.
INSTANTIATE_TEST_SUITE_P(
    Pictures, FitRule,
    testing::Values(Fit{"background", 7272, 3576, 1168, 576, {1168, 574}},
                    Fit{"tank, limited by height", 1147, 1390, 271, 276, {227, 276}},
                    Fit{"information icon", 225, 225, 48, 52, {48, 48}},
                    Fit{"background at 150%", 7272, 3576, 1752, 864, {1752, 861}},
                    Fit{"smaller than its box: never enlarged", 20, 10, 100, 100, {20, 10}},
                    Fit{"exactly its box", 48, 52, 48, 52, {48, 52}},
                    Fit{"wider only", 200, 10, 100, 100, {100, 5}},
                    Fit{"taller only", 10, 200, 100, 100, {5, 100}},
                    Fit{"no pixels wide", 0, 10, 100, 100, {}},
                    Fit{"no pixels high", 10, 0, 100, 100, {}},
                    Fit{"a box of no size", 10, 10, 0, 0, {}},
                    Fit{"huge picture, no overflow", 60000, 60000, 50000, 40000, {40000, 40000}}),
    [](const testing::TestParamInfo<Fit>& info) { return "case" + std::to_string(info.index); });

TEST(FitRule, AtARatioTheBoxIsMeasuredInDevicePixels)
{
    EXPECT_EQ(toolkit::fitPictureAtRatio(7272, 3576, 1168, 576, 1.0), (FitSize{1168, 574}));
    EXPECT_EQ(toolkit::fitPictureAtRatio(7272, 3576, 1168, 576, 1.5), (FitSize{1752, 861}));
    // The height limits here: 1147 * 414 / 1390 = 341.67, drawn as 341.
    EXPECT_EQ(toolkit::fitPictureAtRatio(1147, 1390, 271, 276, 1.5), (FitSize{341, 414}));  // a box of 407 x 414
}

} // namespace
