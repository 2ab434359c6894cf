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
    // The error box's two buttons, as its sentence names them; empty: Qt's
    // own words for OK and Abort in the language installed.
    QString goOnButton;
    QString abortButton;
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
    // One screen's value in QT_SCREEN_SCALE_FACTORS is taken as 1, as it is
    // not a positive number; %1 the program's name, %2 the value.
    QString unusableScreenScaleFactor = "%1: QT_SCREEN_SCALE_FACTORS holds \"%2\", not a positive number: that "
                                        "screen's scale is taken as 1.\n";
    // The same, as larger than any screen holds; %1 the program's name, %2
    // the value, %3 the largest factor kept.
    QString tooLargeScreenScaleFactor = "%1: QT_SCREEN_SCALE_FACTORS holds %2, above %3, which no screen holds: that "
                                        "screen's scale is taken as 1.\n";
    // One screen's value raised to the smallest scale; %1 the program's
    // name, %2 the value, %3 the smallest scale.
    QString tooSmallScreenScaleFactor = "%1: QT_SCREEN_SCALE_FACTORS holds %2, below %3: the window is drawn at %3 "
                                        "of its size.\n";
    // QT_FONT_DPI is dropped; %1 the program's name, %2 the value.
    QString unusableFontDpi = "%1: ignoring QT_FONT_DPI=\"%2\", not a positive whole number: the screen's own DPI "
                              "is used.\n";
    // A DPI is above the largest any screen has; %1 the program's name, %2
    // the value, %3 the largest DPI kept.
    QString tooLargeFontDpi = "%1: ignoring QT_FONT_DPI=%2, above %3 DPI, more than any screen has: the screen's "
                              "own DPI is used.\n";
    QString tooLargeDpiSetting = "%1: the display is set to %2 DPI (Xft.dpi), above %3, more than any screen has: "
                                 "the window is drawn as at %3 DPI.\n";
    QString tooLargeMeasuredDpi = "%1: the screen's size gives %2 DPI, above %3, more than any screen has: "
                                  "QT_USE_PHYSICAL_DPI is not followed and the display's DPI setting is used.\n";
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
