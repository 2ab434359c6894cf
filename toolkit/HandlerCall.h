// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Sender.h"

namespace toolkit {

// The status a program ends with when the user chose to end it after an
// error escaped one of its handlers.
inline constexpr int kAbortedStatus = 3;

// Runs an event handler. An error that escapes it goes no further (never
// through the event loop): the handler is abandoned and the standard error
// box opens, saying what went wrong, and blocks the windows until it is
// answered (callHandler returns at once); OK goes on with whatever the
// handler had changed so far, Abort ends the program with kAbortedStatus.
void callHandler(const Handler& handler, Sender& sender);

} // namespace toolkit
