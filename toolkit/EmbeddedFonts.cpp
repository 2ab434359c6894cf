// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EmbeddedFonts.h"

#include "UserTexts.h"

#include <QDirIterator>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <cstdio>
#include <utility>

namespace toolkit {

namespace {

// A face of a wider family (DejaVu Sans Condensed) is filed by FreeType under
// its typographic family ("DejaVu Sans") with its width as the style
// ("Condensed"), where fontconfig and Windows also know it by its full name:
// the full name is made to find it too, so that the layouts' names draw the
// face they were measured with everywhere.
// The style is asked for with it: where the family also has a face of normal
// width (the browser's own DejaVu Sans), the name alone would find that one.
QHash<QString, QString>& stylesByFullName()
{
    static QHash<QString, QString> styles;
    return styles;
}

void answerToFullNames(const QString& family)
{
    for (const QString& style : QFontDatabase::styles(family)) {
        const QString fullName = family + QLatin1Char(' ') + style;
        if (stylesByFullName().contains(fullName) || QFontDatabase::hasFamily(fullName))
            continue;
        QFont::insertSubstitution(fullName, family);
        stylesByFullName().insert(fullName, style);
    }
}

// The families of the faces registered, in the order of their files.
// The faces are found by their names' ending: a name filter is matched by a
// regular expression, and the first one the program makes sets up the
// regular expression engine, which costs the browser's start-up dearly.
QStringList registerFolder(const QString& folder)
{
    QStringList families;
    QDirIterator fonts(folder, QDir::Files);
    while (fonts.hasNext()) {
        const QString path = fonts.next();
        if (!path.endsWith(QStringLiteral(".ttf"), Qt::CaseInsensitive))
            continue;
        const int id = QFontDatabase::addApplicationFont(path);
        if (id < 0)
            std::fprintf(stderr, "The embedded font %s could not be registered with the font database.\n",
                         qPrintable(path));
        else
            families += QFontDatabase::applicationFontFamilies(id);
    }
    for (const QString& family : std::as_const(families))
        answerToFullNames(family);
    return families;
}

} // namespace

QString carriedStyleOf(const QString& fullName)
{
    return stylesByFullName().value(fullName);
}

void registerEmbeddedFonts()
{
    registerFolder(QStringLiteral(":/fonts"));
}

void fallBackWithoutSystemFonts()
{
#ifdef GOTARIO_CARRIED_FONTS
    // The faces are carried and registered already.
#else
    // The font database names fontconfig's generic families even where no
    // face stands behind them: a font is usable when it draws a letter.
    if (QFontMetrics(QGuiApplication::font()).inFont(QLatin1Char('A')))
        return;
    // The faces are the ones the layout asks for by name; fontconfig, which
    // then knows no others, gives them for any other name too and for the
    // signs a face lacks (the title's arrow).
    if (registerFolder(QStringLiteral(":/fallback-fonts")).isEmpty())
        return;
    std::fputs(userTexts().noSystemFonts.arg(QCoreApplication::applicationName()).toLocal8Bit().constData(), stderr);
#endif
}

} // namespace toolkit
