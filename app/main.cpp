// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Application.h"
#include "PicturePrefetch.h"
#include "TForm1.h"
#include "TextosDelPrograma.h"

#include <QGuiApplication>

int main(int argc, char** argv)
{
    // On Wayland the window's app id: docks and task switchers find the
    // desktop entry, and its icon, by it.
    QGuiApplication::setDesktopFileName(QStringLiteral(GOTARIO_APP_ID));
    toolkit::setUserTexts(textosDelPrograma());
    toolkit::Application application(argc, argv);
    // The window's pictures decode on a thread of their own while the
    // platform starts and the window is built.
    const toolkit::PicturePrefetch pictures(TForm1::kClassName);
    application.setRequireDerivedFormResource(true);
    application.setScaled(true);
    application.initialize();
    if (!application.createForm(Form1))
        return toolkit::Application::kStartFailed;
    return application.run();
}
