// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace toolkit {

// The sentences the toolkit itself may show or print to the user, in the
// program's language. The toolkit's own are English; a program supplies its
// own before it makes its application object.
struct UserTexts {
    // An error escaped an event handler; %1 is what went wrong. The box
    // offers OK and Abort.
    QString escapedError = "The program met an error: %1\n\nPress OK to go on using it or Abort to end it.";
    // What went wrong, when the error does not say.
    QString undescribedError = "an error with no description";
    // No windowing system could start; %1 is the program's name. Ends with a new line.
    QString noDisplay = "%1: cannot open the window: no graphical display is available; start the program "
                        "from a desktop session (with DISPLAY or WAYLAND_DISPLAY).\n";
    // QT_SCALE_FACTOR is dropped; %1 is the program's name, %2 the value. Ends with a new line.
    QString unusableScaleFactor = "%1: ignoring QT_SCALE_FACTOR=\"%2\", not a positive number: the screen's own "
                                  "scale is used.\n";
};

void setUserTexts(const UserTexts& texts);
const UserTexts& userTexts();

} // namespace toolkit
