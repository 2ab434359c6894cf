// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTranslator>
#include <memory>

namespace toolkit {

namespace {

const QString kDirectory = QStringLiteral(":/translations/");

// "pt-BR" names its catalogue "pt_BR".
QString catalogueSuffix(const QString& language)
{
    return QString(language).replace(u'-', u'_');
}

QString cataloguePath(const QString& catalogue, const QString& language)
{
    return kDirectory + catalogue + u'_' + catalogueSuffix(language) + QStringLiteral(".qm");
}

void replaceTranslator(std::unique_ptr<QTranslator>& installed, const QString& path)
{
    if (installed)
        QCoreApplication::removeTranslator(installed.get());
    installed.reset();
    auto translator = std::make_unique<QTranslator>();
    if (!QFile::exists(path) || !translator->load(path))
        return;
    QCoreApplication::installTranslator(translator.get());
    installed = std::move(translator);
}

} // namespace

QString translatedCaption(const QString& formClass, const QString& caption)
{
    if (caption.trimmed().isEmpty())
        return caption;
    return QCoreApplication::translate(formClass.toUtf8().constData(), caption.toUtf8().constData());
}

QString chooseLanguage(const QStringList& userLanguages, const QStringList& catalogueLanguages,
                       const QString& sourceLanguage)
{
    // The catalogue's own spelling of a tag ("pt-br": "pt_BR"); empty: none.
    const auto catalogueOf = [&](const QString& language) {
        const QString suffix = catalogueSuffix(language);
        for (const QString& available : catalogueLanguages) {
            if (available.compare(suffix, Qt::CaseInsensitive) == 0)
                return available;
        }
        return QString();
    };
    // The one catalogue of a language for some region of it ("pt" has only
    // "pt_BR"); empty when it has none, or several.
    const auto onlyRegionalCatalogueOf = [&](const QString& base) {
        QString only;
        for (const QString& available : catalogueLanguages) {
            if (available.section(u'_', 0, 0).compare(base, Qt::CaseInsensitive) != 0)
                continue;
            if (!only.isEmpty())
                return QString();
            only = available;
        }
        return only;
    };
    for (const QString& language : userLanguages) {
        // "pt-BR" has a catalogue of its own; "es-AR" and "en-GB" speak their
        // language's; "pt-PT" and "pt" take the language's only catalogue,
        // made for Brazil: a Portuguese reader reads it better than any other
        // language.
        const QString base = language.section(u'-', 0, 0);
        if (base.compare(sourceLanguage, Qt::CaseInsensitive) == 0)
            return sourceLanguage;
        for (const QString& candidate : {language, base}) {
            if (const QString found = catalogueOf(candidate); !found.isEmpty())
                return found;
        }
        if (const QString found = onlyRegionalCatalogueOf(base); !found.isEmpty())
            return found;
    }
    return sourceLanguage;
}

QStringList catalogueLanguages(const TranslationCatalogues& catalogues)
{
    const QString prefix = catalogues.catalogue + u'_';
    QStringList languages;
    // Found by their names' beginning and ending, not by a name filter: that
    // is matched by a regular expression, and the first one the program makes
    // sets up the engine, which costs the browser's start-up dearly.
    const QString ending = QStringLiteral(".qm");
    for (const QString& name : QDir(kDirectory).entryList(QDir::Files)) {
        if (name.size() >= prefix.size() + ending.size() && name.startsWith(prefix, Qt::CaseInsensitive)
            && name.endsWith(ending, Qt::CaseInsensitive))
            languages.append(name.mid(prefix.size()).chopped(ending.size()));
    }
    return languages;
}

QString chooseLanguage(const QStringList& userLanguages, const TranslationCatalogues& catalogues)
{
    return chooseLanguage(userLanguages, catalogueLanguages(catalogues), catalogues.sourceLanguage);
}

QString installTranslations(const QStringList& userLanguages, const TranslationCatalogues& catalogues)
{
    static std::unique_ptr<QTranslator> qtCatalogue;
    static std::unique_ptr<QTranslator> programCatalogue;
    const QString language = chooseLanguage(userLanguages, catalogues);
    replaceTranslator(qtCatalogue, cataloguePath(QStringLiteral("qtbase"), language));
    // The source language's catalogue, where there is one, adds the plural
    // forms of its sentences to the texts as written.
    replaceTranslator(programCatalogue, cataloguePath(catalogues.catalogue, language));
    return language;
}

} // namespace toolkit
