// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ComponentKind.h"

#include <QString>
#include <algorithm>

namespace toolkit {

// Scans the build's table of kinds from the front and hands back a pointer to the table's own
// entry, nothing copied; names must match exactly, case included.
const ComponentKind* findComponentKind(const QString& name)
{
    const std::span<const ComponentKind* const> kinds = componentKinds();
    const auto it = std::find_if(kinds.begin(), kinds.end(),
                                 [&](const ComponentKind* kind) { return name == QLatin1String(kind->name); });
    return it == kinds.end() ? nullptr : *it;
}

} // namespace toolkit
