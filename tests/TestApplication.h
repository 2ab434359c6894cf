// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Application.h"

// The application object the test program made, as the program makes it:
// forms built through it take the zoom and ratio the program's window would.
toolkit::Application& testApplication();
