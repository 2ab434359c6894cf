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
    // QT_SCALE_FACTOR is dropped as larger than any screen holds; %1 the
    // program's name, %2 the value, %3 the largest factor kept.
    QString tooLargeScaleFactor = "%1: ignoring QT_SCALE_FACTOR=%2, above %3: no screen holds the window, so the "
                                  "screen's own scale is used and the window fitted to the screen.\n";
    // QT_SCALE_FACTOR is raised to the smallest scale; %1 the program's
    // name, %2 the value, %3 the smallest scale.
    QString tooSmallScaleFactor = "%1: QT_SCALE_FACTOR=%2 is below %3: the window is drawn at %3 of its size.\n";
    // The screen has too few colours to paint on; %1 the program's name, %2
    // its bits per pixel, %3 the fewest that do.
    QString tooFewColours = "%1: cannot show the window: the display has %2 bits of colour per pixel and at least "
                            "%3 (16 or 24) are needed; choose more colours in the display's settings.\n";
    // The address space is limited below what the start needs; %1 the
    // program's name, %2 the limit and %3 the least, in MB.
    QString tooLittleMemory = "%1: cannot start: its memory is limited to %2 MB (ulimit -v) and it needs at least "
                              "%3 MB; raise the limit.\n";
    // The system has no font at all; %1 the program's name.
    QString noSystemFonts = "%1: no font is installed on this system (fontconfig finds none): the text is drawn "
                            "with the face the program carries.\n";
    // Memory ran out while the program ran; %1 the program's name.
    QString outOfMemory = "%1: the program ran out of memory and ends.\n";
};

void setUserTexts(const UserTexts& texts);
const UserTexts& userTexts();

} // namespace toolkit
