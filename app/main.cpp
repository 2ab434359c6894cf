// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StartUp.h"
#include "TForm1.h"
#include "TextosDelPrograma.h"

int main(int argc, char** argv)
{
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
