// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

namespace toolkit {

// Which catalogues the program speaks in: its own (`<catalogue>_<language>.qm`)
// and Qt's for its standard buttons (`qtbase_<language>.qm`), both compiled
// in under :/translations. The program's texts are written in its source
// language, whose catalogue (if any) adds only their plural forms; it is
// the one spoken when none of the user's languages has a catalogue.
struct TranslationCatalogues {
    QString catalogue;       // the program's catalogue name, e.g. "program" for program_en.qm
    QString sourceLanguage;  // the language its texts are written in, e.g. "en"
};

// The language the program speaks: of the user's languages in their order
// (userLanguages(): "pt-BR", "de-DE"), the first that is the source language
// or has a catalogue, by its own tag ("pt-BR": pt_BR) or its language's
// ("en-GB": en); the source language when none has. `catalogueLanguages`
// are the catalogues' suffixes ("en", "pt_BR"); the result is one of them
// or the source language.
QString chooseLanguage(const QStringList& userLanguages, const QStringList& catalogueLanguages,
                       const QString& sourceLanguage);
// The same with the program's catalogues compiled in.
QString chooseLanguage(const QStringList& userLanguages, const TranslationCatalogues& catalogues);
// The languages the program has a catalogue for: the suffixes of its
// `<catalogue>_<language>.qm` compiled in.
QStringList catalogueLanguages(const TranslationCatalogues& catalogues);

// Installs the chosen language's catalogues in the application, replacing
// any installed before; returns the language. A Qt catalogue the program
// does not carry leaves Qt's buttons in English, never fails the start.
QString installTranslations(const QStringList& userLanguages, const TranslationCatalogues& catalogues);

// A description's caption in the user's language, translated in the context
// of its form's class; a caption of spaces (a hidden hotspot's extent) as it is.
QString translatedCaption(const QString& formClass, const QString& caption);

} // namespace toolkit
