// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "UiAutomationNotice.h"

#include <QAccessible>

namespace toolkit {

void tellUiAutomation(QAccessibleInterface& from, const QString& sentence)
{
    QAccessibleValueChangeEvent told(&from, sentence);
    QAccessible::updateAccessibility(&told);
}

} // namespace toolkit
