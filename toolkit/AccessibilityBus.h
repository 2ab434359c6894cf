// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace toolkit {

// Keeps the program on the desktop's accessibility bus (AT-SPI) for its
// whole life, so that a screen reader started after the program still finds
// it. Qt joins the bus only when a screen reader is said to run as the
// program starts (Qt 6.4 reads that once and never follows it), and it
// registers with the bus's registry once, so a registry that restarts loses
// the program from its list of applications. Where there is no such bus
// (Windows, the browser), both do nothing.

// Asks Qt to join the accessibility bus whenever one is there, as GTK
// programs do, whether or not a screen reader runs yet; the bus's own
// clients decide what to listen to. Call before the application object
// exists and before any other thread runs: it changes the environment.
void joinAccessibilityBusAlways();

// Once the program is on the bus, registers it again with the registry
// whenever a registry starts anew, unless that registry already lists it.
// Call once the application object exists.
void followAccessibilityRegistry();

} // namespace toolkit
