// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's own start-up, the one main() runs: the pictures decode ahead
// while the window is built, for the device-pixel ratio the screen gives
// (QT_SCALE_FACTOR, or the X server's DPI). Each is decoded once, at the size
// the window draws it, on workers or, given --decode-on-main-thread, on the
// main thread as a platform without threads decodes them.

#include "FitRule.h"
#include "Image.h"
#include "PictureDecoder.h"
#include "PictureFutures.h"
#include "ShowMessage.h"
#include "StartUp.h"
#include "StoredPicture.h"
#include "TForm1.h"

#include <QApplication>
#include <QResource>
#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>

namespace {

int g_decodesBeforeTheFrame = -1;
std::vector<toolkit::DecodedPicture> g_decodedBeforeTheFrame;
const toolkit::Application* g_application = nullptr;

toolkit::StoredPicture stored(const QString& name)
{
    const QResource resource(":/pictures/" + name);
    return toolkit::readStoredPicture({reinterpret_cast<const char*>(resource.data()), resource.size()}, name);
}

TEST(StartUp, DecodesEachPictureOnceAtTheSizeTheWindowDraws)
{
    // Three pictures and the application icon.
    EXPECT_EQ(g_decodesBeforeTheFrame, 4) << "at device-pixel ratio " << Form1->devicePixelRatioF();
    EXPECT_EQ(g_application->pictures()->untaken(), 0) << "pictures were decoded at a size nobody draws";
}

// The test proves something only where the screen asked for the ratio it expects.
TEST(StartUp, TheWindowHasTheRatioTheScreenGives)
{
    bool given = false;
    const double expected = qEnvironmentVariable("EXPECTED_DEVICE_PIXEL_RATIO").toDouble(&given);
    if (!given)
        GTEST_SKIP() << "EXPECTED_DEVICE_PIXEL_RATIO is not set";
    EXPECT_DOUBLE_EQ(Form1->devicePixelRatioF(), expected);
}

// Which stored rendering each picture is decoded from, by the screen's
// device-pixel ratio: at 96 and 192 DPI the one of the copy's own size (where
// the window is zoomed to fit a small screen, a smaller copy of the same).
struct Rendered {
    const char* component;
    const char* resource;
    QSize size;
};

std::vector<Rendered> renderingsAt(qreal ratio)
{
    if (ratio == 1)
        return {{"imgFondo", "imgFondo@1x.picture", {1168, 574}},
                {"imgTanque", "imgTanque@1x.picture", {227, 276}},
                {"imgInformacion", "imgInformacion@1x.picture", {48, 48}}};
    if (ratio == 1.5 || ratio == 2)
        return {{"imgFondo", "imgFondo@2x.picture", {2336, 1148}},
                {"imgTanque", "imgTanque@2x.picture", {455, 552}},
                {"imgInformacion", "imgInformacion@2x.picture", {96, 96}}};
    return {};
}

TEST(StartUp, DecodesEachPictureFromTheRenderingForItsRatio)
{
    const qreal ratio = Form1->devicePixelRatioF();
    const std::vector<Rendered> expected = renderingsAt(ratio);
    if (expected.empty())
        GTEST_SKIP() << "no table for ratio " << ratio;
    const std::vector<toolkit::DecodedPicture>& decoded = g_decodedBeforeTheFrame;
    for (const Rendered& r : expected) {
        const QString owner = QString("component '%1'").arg(r.component);
        const auto it = std::find_if(decoded.begin(), decoded.end(),
                                     [&](const toolkit::DecodedPicture& d) { return d.owner == owner; });
        ASSERT_NE(it, decoded.end()) << r.component << " was not decoded";
        EXPECT_EQ(it->picture, r.size) << r.component << " at ratio " << ratio;
        EXPECT_EQ(std::count_if(decoded.begin(), decoded.end(),
                                [&](const toolkit::DecodedPicture& d) { return d.owner == owner; }),
                  1)
            << r.component;
        const QImage& fitted = Form1->component<toolkit::Image>(r.component).fitted(Form1->drawingRatio());
        EXPECT_EQ(it->drawn, fitted.size()) << r.component;
        // What the thread decoded is what the window would decode for itself
        // from that rendering.
        EXPECT_TRUE(fitted == toolkit::decodeFitted(stored(r.resource), fitted.size(), r.component)) << r.component;
    }
}

TEST(StartUp, TheCopiesAreThePicturesFittedAtTheScreensRatio)
{
    const qreal ratio = Form1->devicePixelRatioF();
    for (const char* name : {"imgFondo", "imgTanque", "imgInformacion"}) {
        const toolkit::Image& image = Form1->component<toolkit::Image>(name);
        const QSize size = image.pictureSize();
        const toolkit::FitSize fit = toolkit::fitPictureAtRatio(size.width(), size.height(), image.bounds().width(),
                                                                image.bounds().height(), ratio);
        EXPECT_EQ(image.fitted(ratio).size(), QSize(fit.width, fit.height)) << name;
    }
}

} // namespace

// Takes --decode-on-main-thread out of the arguments: whether it was given.
bool decodeOnMainThread(int& argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--decode-on-main-thread") == 0) {
            std::copy(argv + i + 1, argv + argc + 1, argv + i);
            --argc;
            return true;
        }
    }
    return false;
}

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    toolkit::setMessagePresenter([](const QString&) {});
    toolkit::StartOptions options;
    if (decodeOnMainThread(argc, argv))
        options.threading = toolkit::Threading::MainThread;
    const auto application = toolkit::startApplication(argc, argv, Form1, options);
    if (!application)
        return toolkit::Application::kStartFailed;
    g_application = application.get();
    application->showMainForm();
    Form1->grab();
    g_decodesBeforeTheFrame = toolkit::decodedPictureCount();
    g_decodedBeforeTheFrame = toolkit::decodedPictures();
    return RUN_ALL_TESTS();
}
