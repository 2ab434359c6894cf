// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace toolkit {

// Another client of the X server may destroy a window of ours (a close from
// a tool, a crashed window manager); the program then ends as if the window
// had been closed, instead of living on with nothing on screen. Elsewhere
// this does nothing. Call once the application object exists.
void watchForeignDestruction();

} // namespace toolkit
