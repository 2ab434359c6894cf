// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "UserTexts.h"

// The toolkit's sentences as the program says them: in Spanish, and on the
// terminal in English too, for whoever reads a log.
toolkit::UserTexts textosDelPrograma();
