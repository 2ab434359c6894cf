// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextosDelPrograma.h"

toolkit::UserTexts textosDelPrograma()
{
    toolkit::UserTexts textos;
    textos.escapedError =
        QString::fromUtf8("El programa encontró un error: %1\n\nPulse OK para seguir usándolo o Abort para terminarlo.");
    textos.undescribedError = QString::fromUtf8("un error sin descripción");
    textos.noDisplay = QString::fromUtf8(
        "%1: no se puede abrir la ventana: no hay una pantalla gráfica disponible; inicie el programa desde un "
        "escritorio (con DISPLAY o WAYLAND_DISPLAY).\n"
        "%1: cannot open the window: no graphical display is available; start the program from a desktop session "
        "(with DISPLAY or WAYLAND_DISPLAY).\n");
    textos.unusableScaleFactor = QString::fromUtf8(
        "%1: se ignora QT_SCALE_FACTOR=\"%2\", que no es un número positivo, y se usa la escala de la pantalla "
        "(ignoring QT_SCALE_FACTOR, not a positive number: the screen's own scale is used).\n");
    return textos;
}
