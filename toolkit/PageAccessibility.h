// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QAccessibleInterface;
class QWidget;

namespace toolkit {

// In the browser, Qt mirrors the accessible objects as elements of the page,
// which the browser gives its screen reader; but only once a hidden button
// of its own is pressed, and it never says a screen reader listens, so
// nothing that changes would reach those elements. These turn the page's
// elements on from the start, and give them what Qt's elements leave out:
// headings, images and a live region. Only the browser's build has them.

// Turns on the page's elements of every window, says a screen reader
// listens, and gives the window's elements their roles. Call once the
// program's first window is shown.
void openPageToScreenReaders(QWidget& window);

// Tells the browser's screen reader the sentence at once: the page's live
// region that is the element of `from`, a notification.
void tellPageScreenReaders(QAccessibleInterface& from, const QString& sentence);

} // namespace toolkit
