// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>
#include <string>
#include <string_view>

// The seven water uses of the house: what each one is, what the table of
// totals calls it, how many liters it takes and which components of the
// window show it. The table drives the hotspots, their handlers, totals and
// keys, so a new use is one more row (and its two components in the window's
// description, which the window asks for by these names when it is created).

// Marks a text the user reads. The simulation keeps it as plain Spanish data;
// the window shows it in the user's language, translated in `contexto`, and
// the translators' tool collects it as it does QT_TRANSLATE_NOOP.
#define TEXTO_DEL_USUARIO(contexto, texto) texto

inline constexpr int GASTOINODORO = 6;
inline constexpr int GASTODUCHA = 65;
inline constexpr int GASTOARBOL = 100;
inline constexpr int GASTOAUTO = 200;
inline constexpr int GASTOLAVARROPAS = 75;
inline constexpr int GASTOLAVAMANOS = 30;
inline constexpr int GASTOCOCINA = 30;

struct Actividad {
    std::string_view clave;   // short name for developer tools: "ducha", "arbol", ...
    std::string_view nombre;  // as the table of totals names it: "Ducha", "Patio", ...
    int litros;
    std::string_view hotspot;  // the window's invisible label over the drawing: "lblUsarDucha"
    std::string_view total;    // the window's label holding the use's total: "lblDuchaCantidad"
    std::string_view fila;     // the window's label naming the use in the table: "lblDucha"
};

// In the order of the table of totals.
std::span<const Actividad> actividades();

