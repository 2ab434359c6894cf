// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextosDelPrograma.h"

#include <QCoreApplication>

// Looks up the toolkit's user-facing sentences in the installed translation catalogues and hands
// them back as one struct; a second function names those catalogues. Each sentence is translated
// at the moment of the call, so the translators must be installed first: without a match
// translate() gives back the Spanish source. Context and source text together are the lookup key,
// so rewording a literal here loses its translation until the catalogues follow. The markers %1 to
// %3 are returned unfilled, and translations must keep them.
toolkit::UserTexts textosDelPrograma()
{
    toolkit::UserTexts textos;
    // The sentence names both buttons, so its "Aceptar" and "Anular" must stay the same words as
    // goOnButton and abortButton, in each catalogue too.
    textos.escapedError =
        QCoreApplication::translate("TextosDelPrograma", "El programa encontró un error: %1\n\nPulse Aceptar para seguir usándolo o Anular para terminarlo.");
    textos.goOnButton = QCoreApplication::translate("TextosDelPrograma", "Aceptar");
    textos.abortButton = QCoreApplication::translate("TextosDelPrograma", "Anular");
    // Lower case and without a full stop, so that it reads on when put for %1 in escapedError.
    textos.undescribedError = QCoreApplication::translate("TextosDelPrograma", "un error sin descripción");
    // From here on each text opens with "%1:" and ends its own line. QString::arg() replaces each
    // occurrence of a marker, so one argument fills %1 in both the Spanish and the English line.
    textos.noDisplay = QCoreApplication::translate("TextosDelPrograma",
        "%1: no se puede abrir la ventana: no hay una pantalla gráfica disponible; inicie el programa desde un "
        "escritorio (con DISPLAY o WAYLAND_DISPLAY).\n"
        "%1: cannot open the window: no graphical display is available; start the program from a desktop session "
        "(with DISPLAY or WAYLAND_DISPLAY).\n");
    // The value is quoted because it may be any text, even an empty one; the messages about
    // numbers out of range show it bare.
    textos.unusableScaleFactor = QCoreApplication::translate("TextosDelPrograma",
        "%1: se ignora QT_SCALE_FACTOR=\"%2\", que no es un número positivo, y se usa la escala de la pantalla "
        "(ignoring QT_SCALE_FACTOR, not a positive number: the screen's own scale is used).\n");
    textos.tooLargeScaleFactor = QCoreApplication::translate("TextosDelPrograma",
        "%1: se ignora QT_SCALE_FACTOR=%2, mayor que %3: ninguna pantalla contiene la ventana, así que se usa la "
        "escala de la pantalla y la ventana se ajusta a ella "
        "(ignoring QT_SCALE_FACTOR=%2, above %3: the screen's own scale is used and the window fitted to the "
        "screen).\n");
    // Too small is raised to the limit, where too large is dropped for the screen's scale: with
    // 0.1 for %2 and 0.5 for %3 it says the window is drawn at 0.5 of its size.
    textos.tooSmallScaleFactor = QCoreApplication::translate("TextosDelPrograma",
        "%1: QT_SCALE_FACTOR=%2 es menor que %3: la ventana se dibuja a %3 de su tamaño "
        "(QT_SCALE_FACTOR=%2 is below %3: the window is drawn at %3 of its size).\n");
    textos.unusableScreenScaleFactor = QCoreApplication::translate("TextosDelPrograma",
        "%1: QT_SCREEN_SCALE_FACTORS tiene \"%2\", que no es un número positivo: la escala de esa pantalla se toma "
        "como 1 (QT_SCREEN_SCALE_FACTORS holds \"%2\", not a positive number: that screen's scale is taken as 1).\n");
    // Falls back to 1 for that one screen, unlike tooLargeScaleFactor, which falls back to the
    // screen's own scale.
    textos.tooLargeScreenScaleFactor = QCoreApplication::translate("TextosDelPrograma",
        "%1: QT_SCREEN_SCALE_FACTORS tiene %2, mayor que %3, que ninguna pantalla contiene: la escala de esa "
        "pantalla se toma como 1 (QT_SCREEN_SCALE_FACTORS holds %2, above %3, which no screen holds: that "
        "screen's scale is taken as 1).\n");
    textos.tooSmallScreenScaleFactor = QCoreApplication::translate("TextosDelPrograma",
        "%1: QT_SCREEN_SCALE_FACTORS tiene %2, menor que %3: la ventana se dibuja a %3 de su tamaño "
        "(QT_SCREEN_SCALE_FACTORS holds %2, below %3: the window is drawn at %3 of its size).\n");
    textos.unusableFontDpi = QCoreApplication::translate("TextosDelPrograma",
        "%1: se ignora QT_FONT_DPI=\"%2\", que no es un número entero positivo, y se usan los DPI de la pantalla "
        "(ignoring QT_FONT_DPI=\"%2\", not a positive whole number: the screen's own DPI is used).\n");
    textos.tooLargeFontDpi = QCoreApplication::translate("TextosDelPrograma",
        "%1: se ignora QT_FONT_DPI=%2, mayor que %3 DPI, más de lo que tiene cualquier pantalla, y se usan los DPI "
        "de la pantalla (ignoring QT_FONT_DPI=%2, above %3 DPI: the screen's own DPI is used).\n");
    // Here the excess is capped at %3, while tooLargeFontDpi tells of a value ignored altogether.
    textos.tooLargeDpiSetting = QCoreApplication::translate("TextosDelPrograma",
        "%1: la pantalla está configurada a %2 DPI (Xft.dpi), más de %3, más de lo que tiene cualquier pantalla: "
        "la ventana se dibuja como a %3 DPI (the display is set to %2 DPI, above %3: the window is drawn as at %3 "
        "DPI).\n");
    textos.tooLargeMeasuredDpi = QCoreApplication::translate("TextosDelPrograma",
        "%1: el tamaño de la pantalla da %2 DPI, más de %3, más de lo que tiene cualquier pantalla: no se sigue "
        "QT_USE_PHYSICAL_DPI y se usan los DPI configurados (the screen's size gives %2 DPI, above %3: "
        "QT_USE_PHYSICAL_DPI is not followed).\n");
    // The "16 or 24" is plain text and does not follow %3: a change of the minimum has to be made
    // here and in the catalogues as well.
    textos.tooFewColours = QCoreApplication::translate("TextosDelPrograma",
        "%1: no se puede mostrar la ventana: la pantalla tiene %2 bits de color por píxel y se necesitan al menos "
        "%3 (16 o 24); elija más colores en la configuración de la pantalla.\n"
        "%1: cannot show the window: the display has %2 bits of colour per pixel and at least %3 (16 or 24) are "
        "needed; choose more colours in the display's settings.\n");
    // The unit is part of the sentence, so %2 and %3 must be given in MB.
    textos.tooLittleMemory = QCoreApplication::translate("TextosDelPrograma",
        "%1: no puede iniciarse: su memoria está limitada a %2 MB (ulimit -v) y necesita al menos %3 MB; "
        "aumente el límite "
        "(cannot start: its memory is limited to %2 MB and it needs at least %3 MB).\n");
    textos.noSystemFonts = QCoreApplication::translate("TextosDelPrograma",
        "%1: no hay ninguna fuente instalada en el sistema (fontconfig no encuentra ninguna): el texto se dibuja "
        "con la fuente que lleva el programa "
        "(no font is installed: the text is drawn with the face the program carries).\n");
    // Looked up with the rest, so whoever keeps the struct needs no catalogue lookup once memory
    // has run out.
    textos.outOfMemory = QCoreApplication::translate("TextosDelPrograma",
        "%1: el programa se quedó sin memoria y termina (the program ran out of memory and ends).\n");
    return textos;
}

// Translates nothing, so it can be called before a catalogue is loaded.
toolkit::TranslationCatalogues catalogosDelPrograma()
{
    // File name stem first, source language second: both are plain strings, so swapping them would
    // still compile.
    return {QStringLiteral("gotario"), QStringLiteral("es")};
}
