#include "Fonts.h"

#include <QFontDatabase>
#include <QHash>

namespace toolkit {

namespace {

// The message font of the desktop the layouts were drawn on, and its size.
// Liberation Sans shares Arial's widths, which keeps the laid-out texts at
// their designed lengths.
constexpr const char* kMessageFace = "Liberation Sans";
constexpr int kMessagePixelSize = 12;
constexpr const char* kMessageFontName = "MessageFont";

const QHash<QString, QString>& substitutes()
{
    // An icon font whose space is about 7 pixels at 24: DejaVu Sans Condensed
    // comes closest among the packaged faces (75 pixels for 11 spaces).
    static const QHash<QString, QString> table{
        {"Segoe Fluent Icons", "DejaVu Sans Condensed"},
        {"Sans", "Liberation Sans"},
        {"Segoe UI", kMessageFace},
    };
    return table;
}

} // namespace

QString resolvedFace(const QString& name)
{
    if (name == kMessageFontName)
        return kMessageFace;
    if (QFontDatabase::hasFamily(name))
        return name;
    return substitutes().value(name, name);
}

QFont fontFor(const FontStyle& style)
{
    QFont font(resolvedFace(style.name));
    // A negative height is the em height in pixels; a positive one is the
    // whole cell, which this platform also treats as the pixel size.
    const int pixels = style.height != 0 ? std::abs(style.height) : kMessagePixelSize;
    font.setPixelSize(pixels);
    return font;
}

QFont messageFont()
{
    QFont font(kMessageFace);
    font.setPixelSize(kMessagePixelSize);
    return font;
}

} // namespace toolkit
