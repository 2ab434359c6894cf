// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FormDescription.h"

#include <QByteArray>
#include <QString>

namespace toolkit {

// Where the description of a form class is embedded in the program.
inline QString embeddedDescriptionPath(const QString& formClass)
{
    return QString(":/forms/%1.json").arg(formClass);
}

// Reads a component description (JSON): the form's own keys and font
// styles, and each component's name and kind, names given once. Anything it
// does not know, or that is missing, ill-typed or out of range, ends in a
// FormError whose message names the place and the key. Each component's own
// keys are read, the same way, when it is made; handler names are checked
// when binding.
FormDescription readDescription(const QByteArray& json, const QString& source);

} // namespace toolkit
