// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Translations.h"
#include "UserLanguages.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// The catalogues of a program written in Spanish and translated into
// English and Brazilian Portuguese.
const QStringList kCatalogues = {QStringLiteral("en"), QStringLiteral("es"), QStringLiteral("pt_BR")};
const QString kSource = QStringLiteral("es");

// As text, which a failure prints readably.
std::string chosen(const QStringList& userLanguages)
{
    return toolkit::chooseLanguage(userLanguages, kCatalogues, kSource).toStdString();
}

struct LinuxCase {
    const char* language;
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* chosen;
};

TEST(LanguageChoice, LinuxLocaleVariablesChooseTheCatalogue)
{
    const LinuxCase cases[] = {
        {"", "", "", "es_AR.UTF-8", "es"},
        {"", "", "", "es_ES@euro", "es"},
        {"", "", "", "pt_BR.UTF-8", "pt_BR"},
        {"", "", "", "en_US.UTF-8", "en"},
        {"", "", "", "en_GB.UTF-8", "en"},
        // Portugal's Portuguese reads the language's only catalogue, Brazil's.
        {"", "", "", "pt_PT.UTF-8", "pt_BR"},
        {"", "", "", "pt.UTF-8", "pt_BR"},
        // No catalogue of the user's language: the program's own, never another one.
        {"", "", "", "de_DE.UTF-8", "es"},
        {"", "", "", "fr_FR.UTF-8", "es"},
        {"", "", "", "C.UTF-8", "es"},
        {"", "", "", "POSIX", "es"},
        {"", "", "", "", "es"},
        // LC_ALL before LC_MESSAGES before LANG.
        {"", "en_US.UTF-8", "pt_BR.UTF-8", "es_AR.UTF-8", "en"},
        {"", "", "pt_BR.UTF-8", "en_US.UTF-8", "pt_BR"},
        // LANGUAGE's list, in its order, stands in for the locale's language.
        {"fr:en", "", "", "fr_FR.UTF-8", "en"},
        {"de_DE:pt_BR:en", "", "", "de_DE.UTF-8", "pt_BR"},
        {"pt_BR:pt", "", "", "es_AR.UTF-8", "pt_BR"},
        {"es:en", "", "", "en_US.UTF-8", "es"},
        {"fr", "", "", "en_US.UTF-8", "es"},
        {"en", "C.UTF-8", "", "", "en"},
        {"", "", "", "en_US.ISO-8859-1", "en"},
    };
    for (const LinuxCase& c : cases) {
        EXPECT_EQ(chosen(toolkit::languagesOfLocaleVariables({c.language, c.lcAll, c.lcMessages, c.lang})), c.chosen)
            << "LANGUAGE=" << c.language << " LC_ALL=" << c.lcAll << " LC_MESSAGES=" << c.lcMessages
            << " LANG=" << c.lang;
    }
}

struct WindowsCase {
    const char* preferred;  // GetUserPreferredUILanguages, space-separated
    const char* chosen;
};

TEST(LanguageChoice, WindowsDisplayLanguagesChooseTheCatalogueWithoutItsEnglishFallback)
{
    const WindowsCase cases[] = {
        {"es-AR", "es"},
        {"es-ES en-US", "es"},
        {"pt-BR", "pt_BR"},
        {"pt-BR en-US", "pt_BR"},
        {"en-US", "en"},
        {"en-GB", "en"},
        // The US English Windows ends the list with is its own fallback.
        {"de-DE en-US", "es"},
        {"fr-FR en-US", "es"},
        {"de-DE", "es"},
        // English the user put among their languages is theirs.
        {"fr-FR en-GB en-US", "en"},
        {"de-DE pt-BR en-US", "pt_BR"},
        {"", "es"},
    };
    for (const WindowsCase& c : cases) {
        const QStringList preferred = QString::fromLatin1(c.preferred).split(u' ', Qt::SkipEmptyParts);
        EXPECT_EQ(chosen(toolkit::languagesOfPreferredDisplayLanguages(preferred)), c.chosen) << c.preferred;
    }
}

TEST(LanguageChoice, ALanguageIsMatchedByItsTagThenByItsLanguage)
{
    // The catalogue's own spelling, whatever the case of the tag.
    EXPECT_EQ(chosen({"PT-br"}), "pt_BR");
    EXPECT_EQ(chosen({"en-AU"}), "en");
    // A language's only catalogue serves its other regions, before the next language.
    EXPECT_EQ(chosen({"pt-PT", "en-GB"}), "pt_BR");
    EXPECT_EQ(chosen({"pt"}), "pt_BR");
    // Of two regions' catalogues neither serves a third region: the next language does.
    const QStringList regional = {QStringLiteral("zh_CN"), QStringLiteral("zh_TW"), QStringLiteral("en")};
    EXPECT_EQ(toolkit::chooseLanguage({"zh-HK", "en-GB"}, regional, kSource), "en");
    EXPECT_EQ(toolkit::chooseLanguage({"zh-TW"}, regional, kSource), "zh_TW");
    // The first of the user's languages with a catalogue, not the best known.
    EXPECT_EQ(chosen({"sv-SE", "en-GB", "pt-BR"}), "en");
}

} // namespace
