// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextoDecimal.h"

#include <charconv>

std::string textoDecimal(int valor)
{
    return std::to_string(valor);
}

std::optional<int> leerDecimal(std::string_view texto)
{
    int valor = 0;
    const char* fin = texto.data() + texto.size();
    auto [resto, error] = std::from_chars(texto.data(), fin, valor);
    // from_chars stops quietly at the first stray character, so "12a" is refused only because
    // resto falls short of fin.
    if (texto.empty() || error != std::errc{} || resto != fin)
        return std::nullopt;
    return valor;
}

std::string sumarAlTotal(std::string_view total, int litros)
{
    // Text that cannot be read counts as 0: "" plus 65 gives "65".
    return textoDecimal(leerDecimal(total).value_or(0) + litros);
}
