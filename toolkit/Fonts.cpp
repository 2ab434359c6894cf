// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fonts.h"

#include "EmbeddedFonts.h"
#include "StartTimeline.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <cmath>

namespace toolkit {

namespace {

// The message font of the desktop the layouts were drawn on, and its size.
// Liberation Sans shares Arial's widths, which keeps the laid-out texts at
// their designed lengths.
constexpr const char* kMessageFace = "Liberation Sans";
constexpr int kMessagePixelSize = 12;
constexpr const char* kMessageFontName = "MessageFont";
// The condensed face that stands for the icon font; where the program carries
// its faces, the signs the other faces lack come from it too.
constexpr const char* kCondensedFace = "DejaVu Sans Condensed";

struct Substitute {
    QString face;
    // The line height and the space width of the face it stands for, in
    // ems; 0 keeps the substitute's own.
    double lineEms = 0;
    double spaceEms = 0;
};

const QHash<QString, Substitute>& substitutes()
{
    // An icon font whose space is 7 pixels at 24 and whose line is one em
    // high. DejaVu Sans Condensed comes closest among the packaged faces (a
    // space of 6.9 pixels, a line of 28): its spaces and lines are held to
    // the icon font's, so that the invisible labels of spaces cover exactly
    // what they were laid out to cover.
    static const QHash<QString, Substitute> table{
        {"Segoe Fluent Icons", {kCondensedFace, 1.0, 7.0 / 24.0}},
        {"Sans", {"Liberation Sans"}},
        {"Segoe UI", {kMessageFace}},
    };
    return table;
}

int pixelSizeOf(const FontStyle& style)
{
    // A negative height is the em height in pixels; a positive one is the
    // whole cell, which this platform also treats as the pixel size.
    return style.height != 0 ? std::abs(style.height) : kMessagePixelSize;
}

TextMeasure measureOnce(const FontStyle& style);

// A face at a pixel size, measured as the layouts were. Windows' GDI engine
// hints each glyph to whole pixels and makes a line of text a few pixels
// longer than its design (the title 559 pixels instead of 552); asking for no
// hinting draws with DirectWrite, whose advances are the design's, as
// FreeType's on Linux are.
QFont faceAt(const QString& face, int pixelSize)
{
    QFont font(face);
    font.setPixelSize(pixelSize);
#ifdef Q_OS_WIN
    font.setHintingPreference(QFont::PreferNoHinting);
#endif
#ifdef GOTARIO_CARRIED_FONTS
    const QString style = carriedStyleOf(face);
    if (!style.isEmpty())
        font.setStyleName(style);
    // Signs the face lacks (the title's arrow) come from the condensed face
    // the program carries, not from whichever symbol font the system has.
    font.setFamilies({face, kCondensedFace});
#endif
    return font;
}

} // namespace

QString resolvedFace(const QString& name)
{
    if (name == kMessageFontName)
        return kMessageFace;
    if (!substitutes().contains(name))
        return name;
    // Asking the font database costs a fontconfig substitution each time, and
    // every label of a style asks: each name is resolved once.
    static QHash<QString, QString> resolved;
    const auto it = resolved.constFind(name);
    if (it != resolved.constEnd())
        return *it;
#ifdef GOTARIO_CARRIED_FONTS
    // The faces the program carries are always taken, so that a system with
    // "Segoe UI" lays the window out as one without it does.
    const QString face = substitutes().value(name).face;
#else
    const QString face = QFontDatabase::hasFamily(name) ? name : substitutes().value(name).face;
#endif
    resolved.insert(name, face);
    return face;
}

QFont fontFor(const FontStyle& style)
{
    return faceAt(resolvedFace(style.name), pixelSizeOf(style));
}

TextMeasure measureFor(const FontStyle& style)
{
    // Measured once a style: the labels of a table share theirs.
    static QHash<QPair<QString, int>, TextMeasure> measured;
    const QPair<QString, int> key(style.name, pixelSizeOf(style));
    const auto it = measured.constFind(key);
    if (it != measured.constEnd())
        return *it;
    // The first measure loads the font database, while the pictures decode:
    // the moment to find whether the system has any font at all.
    if (measured.isEmpty())
        fallBackWithoutSystemFonts();
    const TextMeasure measure = measureOnce(style);
    if (measured.isEmpty())
        StartTimeline::mark("fonts: the first style measured, the font database loaded");
    measured.insert(key, measure);
    return measure;
}

namespace {

TextMeasure measureOnce(const FontStyle& style)
{
    const QFont font = fontFor(style);
    const bool substituted = font.family() != style.name && substitutes().contains(style.name);
    const Substitute substitute = substituted ? substitutes()[style.name] : Substitute{};
    const int pixels = pixelSizeOf(style);
    // The face's own line is asked for only where the style does not fix it:
    // measuring loads the face's engine, which the invisible labels of spaces
    // never need.
    TextMeasure measure;
    measure.lineHeight = substitute.lineEms > 0 ? static_cast<int>(std::lround(substitute.lineEms * pixels))
                                                : QFontMetrics(font).height();
    if (substitute.spaceEms > 0)
        measure.spaceWidth = substitute.spaceEms * pixels;
    return measure;
}

} // namespace

QFont messageFont()
{
    return faceAt(kMessageFace, kMessagePixelSize);
}

} // namespace toolkit
