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

TEST(StartUp, TheCopiesAreThePicturesFittedAtTheScreensRatio)
{
    const qreal ratio = Form1->devicePixelRatioF();
    const std::pair<const char*, const char*> pictures[] = {
        {"imgFondo", "imgFondo.picture"}, {"imgTanque", "imgTanque.picture"}, {"imgInformacion", "imgInformacion.picture"}};
    for (const auto& [name, resource] : pictures) {
        const toolkit::Image& image = Form1->component<toolkit::Image>(name);
        const QSize size = image.pictureSize();
        const toolkit::FitSize fit = toolkit::fitPictureAtRatio(size.width(), size.height(), image.bounds().width(),
                                                                image.bounds().height(), ratio);
        const QImage& fitted = image.fitted(ratio);
        ASSERT_EQ(fitted.size(), QSize(fit.width, fit.height)) << name;
        // What the thread decoded is what the window would decode for itself.
        EXPECT_TRUE(fitted == toolkit::decodeFitted(stored(resource), fitted.size(), name)) << name;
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
    return RUN_ALL_TESTS();
}
