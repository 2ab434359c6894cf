// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Builds the main window through the program's own start-up, offscreen
// unless told otherwise, performs the given uses (hovering and clicking each
// hotspot or button), paints one frame and writes it as PNG.

#include "Actividades.h"
#include "SceneDriver.h"
#include "ShowMessage.h"
#include "StartTimeline.h"
#include "StartUp.h"
#include "TForm1.h"

#include <QImageWriter>
#include <cstdio>
#include <cstring>

namespace {

constexpr const char* kUsage =
    "usage: gotario-render [--timeline] OUT.png|--no-write [USE ...]\n"
    "\n"
    "Starts the Gotario window as the program does (offscreen unless QT_QPA_PLATFORM says otherwise),\n"
    "performs each USE in turn as a click would, renders one frame and writes it to OUT.png.\n"
    "\n"
    "  --no-write   render the frame in full and write nothing\n"
    "  --timeline   print the start-up's marks to standard error, in milliseconds from the start\n"
    "  --help       print this and exit\n"
    "  USE          inodoro ducha arbol auto lavarropas lavamanos cocina reiniciar\n"
    "\n"
    "QT_SCALE_FACTOR sets the device-pixel ratio.\n";

QString componentForUse(const QString& use)
{
    if (use == "reiniciar")
        return "btnReiniciar";
    for (const Actividad& a : actividades()) {
        if (use == QString::fromUtf8(a.clave.data(), static_cast<qsizetype>(a.clave.size())))
            return TForm1::hotspotOf(a);
    }
    return {};
}

bool writeFrame(const QImage& frame, const char* path)
{
    QImageWriter writer(QString::fromLocal8Bit(path), "png");
    writer.setCompression(1);  // fast: the frame is for looking at, not for keeping small
    if (writer.write(frame))
        return true;
    std::fprintf(stderr, "gotario-render: the frame cannot be written to %s: %s\n", path,
                 qPrintable(writer.errorString()));
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    int first = 1;
    bool timeline = false;
    for (; first < argc && argv[first][0] == '-' && std::strcmp(argv[first], "--no-write") != 0; ++first) {
        if (std::strcmp(argv[first], "--help") == 0 || std::strcmp(argv[first], "-h") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (std::strcmp(argv[first], "--timeline") != 0) {
            std::fprintf(stderr, "gotario-render: unknown option '%s'\n\n%s", argv[first], kUsage);
            return 2;
        }
        timeline = true;
    }
    if (first >= argc) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const char* out = argv[first];
    const bool write = std::strcmp(out, "--no-write") != 0;
    if (timeline)
        toolkit::StartTimeline::start();

    toolkit::setMessagePresenter([](const QString& text) {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
    });
    toolkit::StartOptions options;
    options.applicationIcon = false;  // a frame for no screen never shows it
    options.defaultPlatform = "offscreen";
    const auto application = toolkit::startApplication(argc, argv, Form1, options);
    if (!application)
        return toolkit::Application::kStartFailed;
    application->showMainForm();

    SceneDriver driver(*Form1);
    for (int i = first + 1; i < argc; ++i) {
        const QString component = componentForUse(QString::fromLocal8Bit(argv[i]));
        if (component.isEmpty()) {
            std::fprintf(stderr, "gotario-render: unknown use '%s'\n", argv[i]);
            return 2;
        }
        driver.clickComponent(component);
    }
    const QImage frame = driver.render();
    toolkit::StartTimeline::mark("frame rendered");
    if (timeline)
        toolkit::StartTimeline::print(stderr);
    if (frame.isNull())
        return 1;
    return !write || writeFrame(frame, out) ? 0 : 1;
}
