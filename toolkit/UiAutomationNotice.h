// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QAccessibleInterface;

namespace toolkit {

// Tells Windows' screen readers a sentence as a UI Automation notification
// (UiaRaiseNotificationEvent) raised by the accessible object, wherever the
// focus is. Qt 6.4's bridge raises one for a value change whose value is a
// string, and for no other event; on other platforms the event is a plain
// value change, which is why only Windows' code sends it.
void tellUiAutomation(QAccessibleInterface& from, const QString& sentence);

} // namespace toolkit
