// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Translations.h"

#include <QCoreApplication>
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

QString chooseLanguage(const QStringList& uiLanguages, const TranslationCatalogues& catalogues)
{
    for (const QString& language : uiLanguages) {
        if (language.compare(catalogues.sourceLanguage, Qt::CaseInsensitive) == 0
            || language.startsWith(catalogues.sourceLanguage + u'-', Qt::CaseInsensitive))
            return catalogues.sourceLanguage;
        if (QFile::exists(cataloguePath(catalogues.catalogue, language)))
            return catalogueSuffix(language);
    }
    return catalogues.sourceLanguage;
}

QString installTranslations(const QStringList& uiLanguages, const TranslationCatalogues& catalogues)
{
    static std::unique_ptr<QTranslator> qtCatalogue;
    static std::unique_ptr<QTranslator> programCatalogue;
    const QString language = chooseLanguage(uiLanguages, catalogues);
    replaceTranslator(qtCatalogue, cataloguePath(QStringLiteral("qtbase"), language));
    // The source language's catalogue, where there is one, adds the plural
    // forms of its sentences to the texts as written.
    replaceTranslator(programCatalogue, cataloguePath(catalogues.catalogue, language));
    return language;
}

} // namespace toolkit
