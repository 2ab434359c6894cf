// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QPalette>
#include <QString>
#include <optional>

namespace toolkit {

// The colours a description may name. System colours come from one fixed,
// light palette whatever the desktop's theme: the pictures are white, so
// text must stay dark on them.
std::optional<QColor> colorByName(const QString& name);

// The button face: the window's own colour, wherever no component paints.
QColor buttonFaceColor();

// The application palette built from the same colours, for the buttons and
// the message boxes.
QPalette lightPalette();

} // namespace toolkit
