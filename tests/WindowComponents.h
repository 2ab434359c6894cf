// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Actividades.h"

#include <QString>
#include <QStringList>
#include <cstddef>

// The main window's components that show no use, in their creation order:
// the rest are three labels for each use of the table, its hotspot, its
// total and its name in the table of totals.
inline const QStringList kWindowsOwnComponents{"imgFondo",         "lblCapacidadTanque", "btnReiniciar",
                                               "imgTanque",        "shapeVaciarTanque",  "Shape1",
                                               "lblTitulo",        "imgInformacion",     "btnCreditos"};

inline std::size_t windowComponentCount()
{
    return static_cast<std::size_t>(kWindowsOwnComponents.size()) + 3 * actividades().size();
}

inline QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
