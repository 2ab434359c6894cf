// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextosDelPrograma.h"

#include <QCoreApplication>

toolkit::UserTexts textosDelPrograma()
{
    toolkit::UserTexts textos;
    textos.escapedError =
        QCoreApplication::translate("TextosDelPrograma", "El programa encontró un error: %1\n\nPulse Aceptar para seguir usándolo o Anular para terminarlo.");
    textos.goOnButton = QCoreApplication::translate("TextosDelPrograma", "Aceptar");
    textos.abortButton = QCoreApplication::translate("TextosDelPrograma", "Anular");
    textos.undescribedError = QCoreApplication::translate("TextosDelPrograma", "un error sin descripción");
    textos.noDisplay = QCoreApplication::translate("TextosDelPrograma", 
        "%1: no se puede abrir la ventana: no hay una pantalla gráfica disponible; inicie el programa desde un "
        "escritorio (con DISPLAY o WAYLAND_DISPLAY).\n"
        "%1: cannot open the window: no graphical display is available; start the program from a desktop session "
        "(with DISPLAY or WAYLAND_DISPLAY).\n");
    textos.unusableScaleFactor = QCoreApplication::translate("TextosDelPrograma", 
        "%1: se ignora QT_SCALE_FACTOR=\"%2\", que no es un número positivo, y se usa la escala de la pantalla "
        "(ignoring QT_SCALE_FACTOR, not a positive number: the screen's own scale is used).\n");
    textos.tooLargeScaleFactor = QCoreApplication::translate("TextosDelPrograma", 
        "%1: se ignora QT_SCALE_FACTOR=%2, mayor que %3: ninguna pantalla contiene la ventana, así que se usa la "
        "escala de la pantalla y la ventana se ajusta a ella "
        "(ignoring QT_SCALE_FACTOR=%2, above %3: the screen's own scale is used and the window fitted to the "
        "screen).\n");
    textos.tooSmallScaleFactor = QCoreApplication::translate("TextosDelPrograma", 
        "%1: QT_SCALE_FACTOR=%2 es menor que %3: la ventana se dibuja a %3 de su tamaño "
        "(QT_SCALE_FACTOR=%2 is below %3: the window is drawn at %3 of its size).\n");
    textos.tooFewColours = QCoreApplication::translate("TextosDelPrograma", 
        "%1: no se puede mostrar la ventana: la pantalla tiene %2 bits de color por píxel y se necesitan al menos "
        "%3 (16 o 24); elija más colores en la configuración de la pantalla.\n"
        "%1: cannot show the window: the display has %2 bits of colour per pixel and at least %3 (16 or 24) are "
        "needed; choose more colours in the display's settings.\n");
    return textos;
}

toolkit::TranslationCatalogues catalogosDelPrograma()
{
    return {QStringLiteral("gotario"), QStringLiteral("es")};
}
