// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Actividades.h"

#include "TextoDecimal.h"

#include <array>

namespace {

// Its size is the rows it has: a new use is one more row here.
constexpr auto kActividades = std::to_array<Actividad>({
    {"inodoro", "Inodoro", GASTOINODORO, "lblUsarInodoro", "lblInodoroCantidad", "lblInodoro"},
    {"ducha", "Ducha", GASTODUCHA, "lblUsarDucha", "lblDuchaCantidad", "lblDucha"},
    {"arbol", "Patio", GASTOARBOL, "lblRegarArbol", "lblPatioCantidad", "lblArbol"},
    {"auto", "Auto", GASTOAUTO, "lblLavarAuto", "lblAutoCantidad", "lblAuto"},
    {"lavarropas", "Lavarropa", GASTOLAVARROPAS, "lblUsarLavarropas", "lblLavarropaCantidad", "lblLavarropa"},
    {"lavamanos", "Lavamanos", GASTOLAVAMANOS, "lblUsarLavamanos", "lblLavamanosCantidad", "lblLavamanos"},
    {"cocina", "Cocina", GASTOCOCINA, "lblUsarAguaCocina", "lblCocinaCantidad", "lblCocina"},
});

} // namespace

std::span<const Actividad> actividades()
{
    return kActividades;
}

std::string textoUsar(const Actividad& actividad)
{
    return "   Usar " + textoDecimal(actividad.litros) + " L";
}
