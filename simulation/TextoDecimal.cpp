#include "TextoDecimal.h"

#include <charconv>
#include <limits>

std::string textoDecimal(int valor)
{
    return std::to_string(valor);
}

std::optional<int> leerDecimal(std::string_view texto)
{
    int valor = 0;
    const char* fin = texto.data() + texto.size();
    auto [resto, error] = std::from_chars(texto.data(), fin, valor);
    if (texto.empty() || error != std::errc{} || resto != fin)
        return std::nullopt;
    return valor;
}

std::string sumarAlTotal(std::string_view total, int litros)
{
    const std::optional<int> actual = leerDecimal(total);
    if (!actual || (litros > 0 && *actual > std::numeric_limits<int>::max() - litros))
        return textoDecimal(litros);
    return textoDecimal(*actual + litros);
}
