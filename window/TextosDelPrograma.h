// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Translations.h"
#include "UserTexts.h"

// The toolkit's sentences as the program says them: in Spanish, and on the
// terminal in English too, for whoever reads a log.
toolkit::UserTexts textosDelPrograma();

// The program's catalogues: gotario_<language>.qm beside Qt's own, its texts
// written in Spanish, which is also what it speaks when the user's languages
// have no catalogue.
toolkit::TranslationCatalogues catalogosDelPrograma();
