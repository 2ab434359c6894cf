// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Micro-benchmarks: decoding and fitting each picture, a hover update (the
// prompt's caption set and the damaged region repainted), and a click with
// its gauge and label update. Run offscreen.

#include "Application.h"
#include "ApplicationIcon.h"
#include "FitRule.h"
#include "Image.h"
#include "Label.h"
#include "PictureDecoder.h"
#include "PictureRenderings.h"
#include "SceneDriver.h"
#include "ShowMessage.h"
#include "StoredPicture.h"
#include "TForm1.h"

#include <QApplication>
#include <QResource>
#include <benchmark/benchmark.h>

namespace {

// The view points at the resource data registered with the program, not at a copy, so it stays
// valid after the local QResource is gone.
QByteArrayView embedded(const char* name)
{
    const QResource resource(QString(":/pictures/") + name);
    return {reinterpret_cast<const char*>(resource.data()), resource.size()};
}

// As the window decodes it: from the smallest rendering stored that holds the copy's pixels.
void decodePicture(benchmark::State& state, const char* name, QSize box, qreal ratio)
{
    // Read once, before the loop: only choosing the rendering, fitting it and decoding it are
    // timed.
    const toolkit::StoredPicture picture = toolkit::readStoredPicture(embedded(name), name);
    for (auto _ : state) {
        const toolkit::PictureRenderings renderings = toolkit::PictureRenderings::embedded(picture, name, name);
        const QSize size = renderings.size();
        const toolkit::FitSize fit =
            toolkit::fitPictureAtRatio(size.width(), size.height(), box.width(), box.height(), ratio);
        const QImage image = renderings.decode(QSize(fit.width, fit.height), name);
        // Nothing else uses the image, so this keeps the compiler from dropping work whose result
        // is unread.
        benchmark::DoNotOptimize(image.constBits());
    }
}

BENCHMARK_CAPTURE(decodePicture, background, "imgFondo.picture", QSize(1168, 576), 1.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decodePicture, background_at_150_percent, "imgFondo.picture", QSize(1168, 576), 1.5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decodePicture, background_at_200_percent, "imgFondo.picture", QSize(1168, 576), 2.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decodePicture, background_at_300_percent, "imgFondo.picture", QSize(1168, 576), 3.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decodePicture, tank, "imgTanque.picture", QSize(271, 276), 1.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decodePicture, information_icon, "imgInformacion.picture", QSize(48, 52), 1.0)->Unit(benchmark::kMicrosecond);

void applicationIcon(benchmark::State& state)
{
    for (auto _ : state) {
        const QImage icon = toolkit::decodeApplicationIcon();
        benchmark::DoNotOptimize(icon.constBits());
    }
}
BENCHMARK(applicationIcon)->Unit(benchmark::kMillisecond);

void fitRule(benchmark::State& state)
{
    int w = 1168;
    for (auto _ : state) {
        benchmark::DoNotOptimize(toolkit::fitPicture(7272, 3576, w, 576));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(fitRule);

struct Window {
    // The presenter that does nothing goes in first, so that no message box can hold up a timed
    // loop. The events are processed here so that the first paint is done before timing starts.
    Window()
    {
        toolkit::setMessagePresenter([](const QString&) {});
        form.create();
        form.show();
        QApplication::processEvents();
    }
    // Must stay declared before the driver, which is built from it: members are constructed in
    // this order and destroyed in reverse.
    TForm1 form;
    SceneDriver driver{form};
};

void hoverUpdate(benchmark::State& state)
{
    Window w;
    const QPoint on = w.form.findComponent("lblUsarDucha")->bounds().center();
    const QPoint off(700, 560);
    bool inside = false;
    // Iterations alternate between entering and leaving the hotspot, beginning with entering, so
    // the reported time is the mean of showing and hiding the prompt.
    for (auto _ : state) {
        inside = !inside;
        w.driver.moveTo(inside ? on : off);  // the prompt shows or goes
        QApplication::processEvents();       // the damaged region is repainted
    }
}
BENCHMARK(hoverUpdate)->Unit(benchmark::kMicrosecond);

void clickUpdate(benchmark::State& state)
{
    Window w;
    const QPoint toilet = w.form.findComponent("lblUsarInodoro")->bounds().center();
    int uses = 0;
    for (auto _ : state) {
        // The click right after a refill is not counted, so the first round makes 99 clicks and
        // later ones 100. At 6 liters each that is at most 600 of the tank's 650, so every timed
        // click is a draw that fits and changes the labels.
        if (++uses == 100) {  // a hundred toilets empty the tank: refill outside the timing
            state.PauseTiming();
            w.driver.clickComponent("btnReiniciar");
            QApplication::processEvents();
            uses = 0;
            state.ResumeTiming();
        }
        w.driver.click(toilet);          // total, tank label and gauge change
        QApplication::processEvents();   // and are repainted
    }
}
BENCHMARK(clickUpdate)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // Set before the application is constructed, because Qt picks its platform plugin then. A
    // platform already chosen in the environment is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    toolkit::Application application(argc, argv);
    application.initialize();
    benchmark::Initialize(&argc, argv);
    // The BENCHMARK lines above only register their functions. They run here, while the
    // application object that the windows need is alive.
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
