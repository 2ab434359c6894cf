// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <string_view>

// Integers as the window shows them: plain signed decimal, no grouping,
// no leading zeros, no unit.

std::string textoDecimal(int valor);

// Reads such text back; nothing for anything else (empty, stray characters,
// out of the 32-bit range).
std::optional<int> leerDecimal(std::string_view texto);

// A running total kept as text: the text read back plus the liters, as text.
// Totals are only ever written by this, so the text is always a number.
std::string sumarAlTotal(std::string_view total, int litros);
