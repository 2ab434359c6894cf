// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StartUp.h"
#include "TForm1.h"
#include "TextosDelPrograma.h"

#ifdef _WIN32
#include <windows.h>
#endif

int main(int argc, char** argv)
{
#ifdef _WIN32
    // Tells the installer and the uninstaller, in whatever session they run,
    // that Gotario is running: they will not replace or remove it meanwhile.
    // Windows closes it as the program ends, however it ends.
    CreateMutexW(nullptr, FALSE, L"Global\\GotarioRunning");
#endif
    toolkit::StartOptions options;
    // On Wayland the window's app id: docks and task switchers find the
    // desktop entry, and its icon, by it.
    options.desktopFileName = QStringLiteral(GOTARIO_APP_ID);
    options.programName = QByteArrayLiteral("gotario");
    // The toolkit's own sentences, as the program says them, in the language
    // of the system's locale.
    options.translations = catalogosDelPrograma();
    options.userTexts = textosDelPrograma;
    const auto application = toolkit::startApplication(argc, argv, Form1, options);
    return application ? application->run() : toolkit::Application::kStartFailed;
}
