// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Actividades.h"

#include <array>

namespace {

// Its size is the rows it has: a new use is one more row here.
constexpr auto kActividades = std::to_array<Actividad>({
    {"inodoro", TEXTO_DEL_USUARIO("Actividades", "Inodoro"), GASTOINODORO, "lblUsarInodoro", "lblInodoroCantidad", "lblInodoro"},
    {"ducha", TEXTO_DEL_USUARIO("Actividades", "Ducha"), GASTODUCHA, "lblUsarDucha", "lblDuchaCantidad", "lblDucha"},
    {"arbol", TEXTO_DEL_USUARIO("Actividades", "Patio"), GASTOARBOL, "lblRegarArbol", "lblPatioCantidad", "lblArbol"},
    {"auto", TEXTO_DEL_USUARIO("Actividades", "Auto"), GASTOAUTO, "lblLavarAuto", "lblAutoCantidad", "lblAuto"},
    {"lavarropas", TEXTO_DEL_USUARIO("Actividades", "Lavarropa"), GASTOLAVARROPAS, "lblUsarLavarropas", "lblLavarropaCantidad", "lblLavarropa"},
    {"lavamanos", TEXTO_DEL_USUARIO("Actividades", "Lavamanos"), GASTOLAVAMANOS, "lblUsarLavamanos", "lblLavamanosCantidad", "lblLavamanos"},
    {"cocina", TEXTO_DEL_USUARIO("Actividades", "Cocina"), GASTOCOCINA, "lblUsarAguaCocina", "lblCocinaCantidad", "lblCocina"},
});

} // namespace

// The span views a table with static storage, so callers may keep it, or references to its rows,
// for the whole run. Row order matters beyond the table of totals: the digit keys follow it, so
// "ducha", at index 1, answers to key 2. A row inserted before the end moves the keys of those
// after it.
std::span<const Actividad> actividades()
{
    return kActividades;
}
