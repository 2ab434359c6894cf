// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Actividades.h"

#include "TextoDecimal.h"

#include <array>

namespace {

constexpr std::array<Actividad, 7> kActividades{{
    {"inodoro", "Inodoro", GASTOINODORO, "lblUsarInodoro", "lblInodoroCantidad"},
    {"ducha", "Ducha", GASTODUCHA, "lblUsarDucha", "lblDuchaCantidad"},
    {"arbol", "Patio", GASTOARBOL, "lblRegarArbol", "lblPatioCantidad"},
    {"auto", "Auto", GASTOAUTO, "lblLavarAuto", "lblAutoCantidad"},
    {"lavarropas", "Lavarropa", GASTOLAVARROPAS, "lblUsarLavarropas", "lblLavarropaCantidad"},
    {"lavamanos", "Lavamanos", GASTOLAVAMANOS, "lblUsarLavamanos", "lblLavamanosCantidad"},
    {"cocina", "Cocina", GASTOCOCINA, "lblUsarAguaCocina", "lblCocinaCantidad"},
}};

} // namespace

std::span<const Actividad> actividades()
{
    return kActividades;
}

std::string textoUsar(const Actividad& actividad)
{
    return "   Usar " + textoDecimal(actividad.litros) + " L";
}
