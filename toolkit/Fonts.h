// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FormDescription.h"

#include <QFont>
#include <QString>

namespace toolkit {

// Fonts as a description names them. A face the system lacks goes to a chosen
// substitute of similar widths, so that texts and invisible labels of spaces
// keep close to their designed extents; any other missing face is left to
// fontconfig's matching.
QFont fontFor(const FontStyle& style);

// How text in that style measures: the height of its line, and the width of
// a space where the style fixes it (0: the font's own advance). A substitute
// measures as the face it stands for where the two differ; what is drawn is
// the substitute's own. Where both are fixed, a caption of spaces is measured
// without the face being loaded at all.
struct TextMeasure {
    int lineHeight = 0;
    qreal spaceWidth = 0;
};
TextMeasure measureFor(const FontStyle& style);

// The system message font, face and size: the font of buttons and message boxes.
QFont messageFont();

// The face a name resolves to here, after substitution.
QString resolvedFace(const QString& name);

} // namespace toolkit
