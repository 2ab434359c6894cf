// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace toolkit {

// The environment a program starts in, made safe before the windowing system
// starts. A QT_SCALE_FACTOR that is not a positive number (which would give
// no window or a huge one) is dropped, with the user texts' line on standard error, so
// that the window takes the screen's own scale. Call it before any other
// thread runs: it changes the environment. `program` names the program in
// what is printed.
void dropUnusableScaleFactor(const QByteArray& program);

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
