// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Actividades.h"

#include "TextoDecimal.h"

#include <array>

namespace {

constexpr std::array<Actividad, 7> kActividades{{
    {"inodoro", "Inodoro", GASTOINODORO},
    {"ducha", "Ducha", GASTODUCHA},
    {"arbol", "Patio", GASTOARBOL},
    {"auto", "Auto", GASTOAUTO},
    {"lavarropas", "Lavarropa", GASTOLAVARROPAS},
    {"lavamanos", "Lavamanos", GASTOLAVAMANOS},
    {"cocina", "Cocina", GASTOCOCINA},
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
