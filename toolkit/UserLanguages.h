// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

namespace toolkit {

// The languages the user asked for, most wanted first, as BCP 47 tags
// ("pt-BR"), and nothing the system adds after them on its own: a program
// speaks its own language sooner than one the user never chose.
QStringList userLanguages();

// The locale variables gettext reads, as the environment holds them.
struct LocaleVariables {
    QString language;    // LANGUAGE: a list, "pt_BR:en"
    QString lcAll;       // LC_ALL
    QString lcMessages;  // LC_MESSAGES
    QString lang;        // LANG
};

// The user's languages on Linux: LANGUAGE's list, in its order, when it has
// one; otherwise the language of the messages locale, the first of LC_ALL,
// LC_MESSAGES and LANG that is set (none for C or POSIX, which ask for the
// program's own texts).
QStringList languagesOfLocaleVariables(const LocaleVariables& variables);

// The user's languages on Windows, from its preferred display languages
// (GetUserPreferredUILanguages): Windows ends the list with US English as
// the fallback of its own texts, so a last "en-US" after the user's first
// language is taken for that fallback, not for a choice. Qt's
// QLocale::uiLanguages() is not used: it puts the formats' locale first.
QStringList languagesOfPreferredDisplayLanguages(const QStringList& preferred);

} // namespace toolkit
