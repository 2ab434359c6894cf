// The renderer once the GUI libraries are loaded: builds the main window
// exactly as the program does, offscreen unless told otherwise, performs the
// given uses (hovering and clicking each hotspot or button), paints one frame
// and writes it as PNG.

#include "Actividades.h"
#include "Application.h"
#include "SceneDriver.h"
#include "ShowMessage.h"
#include "TForm1.h"

#include "FramePng.h"

#include <cstdio>
#include <cstdlib>

namespace {

QString componentForUse(const QString& use)
{
    if (use == "reiniciar")
        return "btnReiniciar";
    for (const Actividad& a : actividades()) {
        if (use == QString::fromUtf8(a.clave.data(), static_cast<qsizetype>(a.clave.size())))
            return QString::fromUtf8(a.etiquetaUsar.data(), static_cast<qsizetype>(a.etiquetaUsar.size()));
    }
    return {};
}

} // namespace

extern "C" Q_DECL_EXPORT int gotarioRenderMain(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc < 2) {
        std::fprintf(stderr, "usage: gotario-render OUT.png [inodoro|ducha|arbol|auto|lavarropas|"
                             "lavamanos|cocina|reiniciar ...]\n");
        return 2;
    }
    toolkit::Application application(argc, argv);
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

    const QString error = writeFramePng(driver.render(), QString::fromLocal8Bit(argv[1]));
    if (!error.isEmpty()) {
        std::fprintf(stderr, "gotario-render: %s\n", qPrintable(error));
        return 1;
    }
    // The frame is written: tearing down the windowing system, the fonts and
    // the libraries would only keep the caller waiting.
    std::fflush(nullptr);
    std::_Exit(0);
}
