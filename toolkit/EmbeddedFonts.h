// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace toolkit {

// Registers the font files compiled into the program (the resource folder
// :/fonts) with the application's font database, so that the faces the layout
// is measured with are there whatever the system has installed. Builds that
// carry no fonts (Linux, where the packages bring them) register nothing.
// Call once the application object exists; a face that fails to register is
// reported on standard error and its text falls back to a system face.
void registerEmbeddedFonts();

// The style of the registered face a full name stands for, where the font
// database files it under a shorter family (FreeType files DejaVu Sans
// Condensed as "DejaVu Sans" in the style "Condensed"); empty where the
// name is a family of its own. Ask for the name in that style.
QString carriedStyleOf(const QString& fullName);

// Where the system offers no font at all (fontconfig finds none), registers
// the layout's faces, which a build that does not always draw with carried
// faces still carries for that case (the resource folder :/fallback-fonts),
// so that the text is drawn, not shown as boxes, and says so once on standard
// error in the user texts' sentence; otherwise does nothing. Call once the
// application object exists, before the first text is measured: asking
// loads the font database, which is then best done while the pictures
// decode.
void fallBackWithoutSystemFonts();

} // namespace toolkit
