// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "UserLanguages.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>

#include <vector>
#endif

namespace toolkit {

namespace {

// A POSIX locale name as a BCP 47 tag: "pt_BR.UTF-8@x" is "pt-BR"; "C",
// "POSIX" and their variants ("C.UTF-8") are no language at all.
QString tagOfLocaleName(const QString& name)
{
    // Cut the modifier before the codeset: "de_DE.UTF-8@euro" becomes "de_DE.UTF-8", then "de_DE".
    QString tag = name.section(u'@', 0, 0).section(u'.', 0, 0).trimmed();
    // Compared after the cuts, so "C.UTF-8" is already plain "C" here. The empty result tells
    // callers to skip the name.
    if (tag.isEmpty() || tag == u"C" || tag == u"POSIX")
        return {};
    return tag.replace(u'_', u'-');
}

QString firstSet(const LocaleVariables& variables)
{
    // A variable set to nothing counts as unset: with LC_ALL="" the next one decides.
    for (const QString* value : {&variables.lcAll, &variables.lcMessages, &variables.lang}) {
        if (!value->isEmpty())
            return *value;
    }
    return {};
}

#ifdef Q_OS_WIN
QStringList preferredDisplayLanguages()
{
    ULONG count = 0;
    ULONG size = 0;
    // The first call passes no buffer and only learns the size, in characters with the closing
    // zeros; the second fills a buffer of that size.
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &size) || size == 0)
        return {};
    std::vector<wchar_t> names(size);
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &size))
        return {};
    // Names one after another, each ended by a zero, the list by another.
    QStringList languages;
    // The empty name that closes the list stops the loop; the + 1 steps over each name's own zero.
    for (const wchar_t* name = names.data(); *name; name += wcslen(name) + 1)
        languages.append(QString::fromWCharArray(name));
    return languages;
}
#endif

} // namespace

QStringList languagesOfLocaleVariables(const LocaleVariables& variables)
{
    QStringList languages;
    for (const QString& entry : variables.language.split(u':', Qt::SkipEmptyParts)) {
        const QString tag = tagOfLocaleName(entry);
        // Different spellings can give one tag: "pt_BR.UTF-8:pt_BR" yields "pt-BR" once, at its
        // first place.
        if (!tag.isEmpty() && !languages.contains(tag))
            languages.append(tag);
    }
    // A LANGUAGE that holds only "C" or empty entries leaves the list empty and falls through to
    // the locale variables.
    if (!languages.isEmpty())
        return languages;
    const QString messages = tagOfLocaleName(firstSet(variables));
    return messages.isEmpty() ? QStringList() : QStringList{messages};
}

QStringList languagesOfPreferredDisplayLanguages(const QStringList& preferred)
{
    QStringList languages = preferred;
    // A sole "en-US" stays, since nothing precedes it; "de-DE", "en-US" becomes "de-DE" alone.
    if (languages.size() > 1 && languages.last().compare(u"en-US", Qt::CaseInsensitive) == 0)
        languages.removeLast();
    return languages;
}

QStringList userLanguages()
{
#ifdef Q_OS_WIN
    return languagesOfPreferredDisplayLanguages(preferredDisplayLanguages());
#else
    // The values fill LocaleVariables by position, so their order must follow its fields.
    return languagesOfLocaleVariables({qEnvironmentVariable("LANGUAGE"), qEnvironmentVariable("LC_ALL"),
                                       qEnvironmentVariable("LC_MESSAGES"), qEnvironmentVariable("LANG")});
#endif
}

} // namespace toolkit
