// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Builds the main window exactly as the program does, offscreen unless told
// otherwise, performs the given uses (hovering and clicking each hotspot or
// button), paints one frame and writes it as PNG.
//
//   gotario-render OUT.png [USE ...]
//   gotario-render --no-write [USE ...]   renders the frame in full, writes nothing
//   USE: inodoro ducha arbol auto lavarropas lavamanos cocina reiniciar
//
// QT_SCALE_FACTOR sets the device-pixel ratio.

#include "Actividades.h"
#include "Application.h"
#include "PicturePrefetch.h"
#include "SceneDriver.h"
#include "ShowMessage.h"
#include "TForm1.h"

#include <QImageWriter>
#include <cstdio>
#include <cstring>

namespace {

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

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: gotario-render OUT.png|--no-write [inodoro|ducha|arbol|auto|lavarropas|"
                             "lavamanos|cocina|reiniciar ...]\n");
        return 2;
    }
    // Before the decoding thread starts: it must not read the environment
    // while it changes.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    toolkit::Application application(argc, argv);
    // The window's pictures decode on a thread of their own while the
    // platform starts and the window is built; a frame for no screen needs
    // no icon.
    const toolkit::PicturePrefetch pictures(TForm1::kClassName, toolkit::PicturePrefetch::Icon::Left);
    application.setRequireDerivedFormResource(true);
    application.setScaled(true);
    application.initialize();
    toolkit::setMessagePresenter([](const QString& text) {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
    });
    if (!application.createForm(Form1))
        return toolkit::Application::kStartFailed;

    Form1->show();
    SceneDriver driver(*Form1);
    for (int i = 2; i < argc; ++i) {
        const QString component = componentForUse(QString::fromLocal8Bit(argv[i]));
        if (component.isEmpty()) {
            std::fprintf(stderr, "gotario-render: unknown use '%s'\n", argv[i]);
            return 2;
        }
        driver.clickComponent(component);
    }

    const QImage frame = driver.render();
    if (std::strcmp(argv[1], "--no-write") == 0)
        return frame.isNull() ? 1 : 0;
    QImageWriter writer(QString::fromLocal8Bit(argv[1]), "png");
    writer.setCompression(1);  // fast: the frame is for looking at, not for keeping small
    if (!writer.write(frame)) {
        std::fprintf(stderr, "gotario-render: the frame cannot be written to %s: %s\n", argv[1],
                     qPrintable(writer.errorString()));
        return 1;
    }
    return 0;
}
