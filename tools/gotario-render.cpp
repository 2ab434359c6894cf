// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Builds the main window through the program's own start-up, offscreen
// unless told otherwise, performs the given uses (hovering and clicking each
// hotspot or button), paints one frame and writes it as PNG. Or lists the
// window's uses, for scripts that drive the real program and must know them.

#include "Actividades.h"
#include "SceneDriver.h"
#include "ShowMessage.h"
#include "StartTimeline.h"
#include "Label.h"
#include "StartUp.h"
#include "TForm1.h"
#include "TextosDelPrograma.h"

#include <QImageWriter>
#include <cstdio>
#include <cstring>

namespace {

constexpr const char* kUsage =
    "usage: gotario-render [--timeline] OUT.png|--no-write [USE ...]\n"
    "       gotario-render --list-uses\n"
    "\n"
    "Starts the Gotario window as the program does (offscreen unless QT_QPA_PLATFORM says otherwise),\n"
    "performs each USE in turn as a click would, renders one frame and writes it to OUT.png.\n"
    "\n"
    "  --no-write   render the frame in full and write nothing\n"
    "  --timeline   print the start-up's marks to standard error, in milliseconds from the start\n"
    "  --list-uses  print the window's uses in the order of its table of totals, one a line, tab-separated:\n"
    "               USE NAME LITERS X Y WIDTH HEIGHT (the box of its hotspot, in pixels at 96 DPI), and exit\n"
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

QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The uses as the window built them: names from the table, boxes from the window.
void listUses(TForm1& form)
{
    for (const Actividad& a : actividades()) {
        const QRect box = form.component<toolkit::Label>(TForm1::hotspotOf(a)).bounds();
        std::printf("%s\t%s\t%d\t%d\t%d\t%d\t%d\n", qPrintable(fromView(a.clave)), qPrintable(fromView(a.nombre)),
                    a.litros, box.x(), box.y(), box.width(), box.height());
    }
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
    bool list = false;
    for (; first < argc && argv[first][0] == '-' && std::strcmp(argv[first], "--no-write") != 0; ++first) {
        if (std::strcmp(argv[first], "--help") == 0 || std::strcmp(argv[first], "-h") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (std::strcmp(argv[first], "--list-uses") == 0) {
            list = true;
            continue;
        }
        if (std::strcmp(argv[first], "--timeline") != 0) {
            std::fprintf(stderr, "gotario-render: unknown option '%s'\n\n%s", argv[first], kUsage);
            return 2;
        }
        timeline = true;
    }
    if (list ? first < argc || timeline : first >= argc) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const char* out = list ? "--no-write" : argv[first];
    const bool write = std::strcmp(out, "--no-write") != 0;
    if (timeline)
        toolkit::StartTimeline::start();

    toolkit::setMessagePresenter([](const QString& text) {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
    });
    toolkit::StartOptions options;
    options.applicationIcon = false;  // a frame for no screen never shows it
    options.defaultPlatform = "offscreen";
    // The frame in the language of the locale it is rendered under.
    options.translations = catalogosDelPrograma();
    options.userTexts = textosDelPrograma;
    const auto application = toolkit::startApplication(argc, argv, Form1, options);
    if (!application)
        return toolkit::Application::kStartFailed;
    if (list) {
        listUses(*Form1);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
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
