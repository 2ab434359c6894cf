// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SystemColors.h"

#include <QHash>

namespace toolkit {

namespace {

const QColor kButtonFace(240, 240, 240);

const QHash<QString, QColor>& namedColors()
{
    static const QHash<QString, QColor> colors{
        {"clBlack", QColor(0, 0, 0)},
        {"clWhite", QColor(255, 255, 255)},
        {"clRed", QColor(255, 0, 0)},
        {"clBlue", QColor(0, 0, 255)},
        // Without a pen colour an outline is drawn in white, which on a white
        // fill leaves one uniform white rectangle.
        {"clNone", QColor(255, 255, 255)},
        // This desktop has no background colour of its own to lend; black keeps
        // a gauge painted with it plainly visible.
        {"clBackground", QColor(0, 0, 0)},
        {"clWindowText", QColor(0, 0, 0)},
        {"clCaptionText", QColor(0, 0, 0)},
        {"clBtnText", QColor(0, 0, 0)},
        {"clBtnFace", kButtonFace},
        {"clWindow", QColor(255, 255, 255)},
    };
    return colors;
}

} // namespace

std::optional<QColor> colorByName(const QString& name)
{
    const auto it = namedColors().constFind(name);
    if (it != namedColors().constEnd())
        return *it;
    if (name.startsWith('#') && name.size() == 7 && QColor::isValidColorName(name))
        return QColor::fromString(name);
    return std::nullopt;
}

QColor buttonFaceColor()
{
    return kButtonFace;
}

QPalette lightPalette()
{
    QPalette p(kButtonFace, kButtonFace);  // buttons and windows alike in the button face
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Base, Qt::white);
        p.setColor(group, QPalette::Light, Qt::white);
        p.setColor(group, QPalette::Midlight, QColor(227, 227, 227));
        p.setColor(group, QPalette::Mid, QColor(160, 160, 160));
        p.setColor(group, QPalette::Dark, QColor(105, 105, 105));
        p.setColor(group, QPalette::Text, Qt::black);
        p.setColor(group, QPalette::ButtonText, Qt::black);
        p.setColor(group, QPalette::WindowText, Qt::black);
        p.setColor(group, QPalette::Highlight, QColor(0, 120, 215));
        p.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(120, 120, 120));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(120, 120, 120));
    return p;
}

} // namespace toolkit
