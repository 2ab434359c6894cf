// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QAbstractButton;
class QMessageBox;

namespace toolkit {

// Opens a message box application-modal without waiting for it: the caller
// goes on at once, and every window of the program takes no input until the
// box is dismissed. Then `answered` is told the button that dismissed it
// (Escape's and the close box's: the escape button), and the box deletes
// itself. One box at a time: a box opened while another is open waits, and
// opens once the one before it is dismissed. Takes the box.
void openModalBox(QMessageBox* box, std::function<void(QAbstractButton* chosen)> answered = {});

// Opens the box as openModalBox does and processes events until it is
// dismissed, from a program's start, before any event loop runs; then the
// program ends with `status`. The event loop is the program's one loop, run
// for the box: where the platform never returns from it (a browser), the
// program ends with `status` there.
int endAfterModalBox(QMessageBox* box, int status);

} // namespace toolkit
