// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EmbeddedFonts.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <cstdio>

namespace toolkit {

void registerEmbeddedFonts()
{
    QDirIterator fonts(QStringLiteral(":/fonts"), {QStringLiteral("*.ttf")}, QDir::Files);
    while (fonts.hasNext()) {
        const QString path = fonts.next();
        if (QFontDatabase::addApplicationFont(path) < 0)
            std::fprintf(stderr, "The embedded font %s could not be registered with the font database.\n",
                         qPrintable(path));
    }
}

} // namespace toolkit
