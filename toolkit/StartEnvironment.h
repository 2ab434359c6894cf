// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace toolkit {

// The environment a program starts in, made safe before the windowing system
// starts, and the zoom the window is asked for. Qt's painting cannot go
// below one device pixel per logical pixel (QPainter takes a ratio below 1
// as 1, while the widgets' geometry and damage use the real one), so a
// QT_SCALE_FACTOR below 1 is taken out of the environment and returned as
// the window's own zoom, not smaller than kSmallestScale. A factor that is
// not a positive number, or one above kLargestScaleFactor that no screen
// could hold, is dropped, so that the window takes the screen's own scale
// and is fitted to the screen. Each change but a zoom below 1 is said in
// the user texts' line on standard error. Call it before any other thread runs: it
// changes the environment. `program` names the program in what is printed.
// The application object keeps the zoom and gives it to its forms' placement.
double takeScaleFactor(const QByteArray& program);
// The same rules for each screen's value in QT_SCREEN_SCALE_FACTORS: one
// Qt cannot use is taken as 1 with one line on standard error, and one below
// 1 is left to the window's zoom (returned) for the first screen.
double takeScreenScaleFactors(const QByteArray& program);

inline constexpr double kSmallestScale = 0.25;
inline constexpr double kLargestScaleFactor = 8;

// What the windowing system tells of the screen's DPI before it starts:
// the DPI it is set to (X11's Xft.dpi) and the DPI its size in millimetres
// gives; 0 where it tells none.
struct PlatformDpi {
    int setting = 0;
    double measured = 0;
};
// On X11, read from the server the platform will open; none elsewhere.
PlatformDpi readPlatformDpi();
// Qt scales the window by the DPI over 96 (by the measured DPI with
// QT_USE_PHYSICAL_DPI), and one above kLargestDpi, more than any screen has,
// leaves a window too large for the zoom its text can be drawn at. By the
// rules of QT_SCALE_FACTOR: a QT_FONT_DPI that is not a positive whole
// number, or is above kLargestDpi, is dropped; an Xft.dpi above it is bound
// to it (through QT_FONT_DPI, which Qt takes in its place); a measured DPI
// above it is not followed. Each with one line on standard error. A DPI
// below 96 needs nothing: Qt draws at a ratio of 1 there. Call it before the
// platform starts, as takeScaleFactor.
void boundDpi(const QByteArray& program, const PlatformDpi& platform);

inline constexpr int kLargestDpi = 768;  // kLargestScaleFactor times 96

// A screen of fewer bits per pixel than this is one Qt cannot paint on.
inline constexpr int kLeastColourDepth = 15;
// Ends the program with the user texts' sentence that says so, and status 1.
[[noreturn]] void endOnScreenTooFewColours(const QByteArray& program, int depth);

// While it lives, a windowing system that cannot start (no display, no
// server behind it, an unknown platform) ends the program with the sentence
// of the user texts that says so, and status 1, instead of an abort.
class DisplayFailureGuard {
public:
    explicit DisplayFailureGuard(const QByteArray& program);
    ~DisplayFailureGuard();
    DisplayFailureGuard(const DisplayFailureGuard&) = delete;
    DisplayFailureGuard& operator=(const DisplayFailureGuard&) = delete;

private:
    QtMessageHandler m_previous;
};

} // namespace toolkit
