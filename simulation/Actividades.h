#pragma once

#include <span>
#include <string>
#include <string_view>

// The seven water uses of the house: what each one is called in the window's
// description and how many liters it takes. The table drives the hotspots, so
// a new use is one more row.

inline constexpr int GASTOINODORO = 6;
inline constexpr int GASTODUCHA = 65;
inline constexpr int GASTOARBOL = 100;
inline constexpr int GASTOAUTO = 200;
inline constexpr int GASTOLAVARROPAS = 75;
inline constexpr int GASTOLAVAMANOS = 30;
inline constexpr int GASTOCOCINA = 30;

struct Actividad {
    std::string_view clave;         // short name for developer tools: "ducha", "arbol", ...
    std::string_view etiquetaNombre;  // the name in the table of totals
    std::string_view etiquetaCantidad;  // the running total in liters
    std::string_view etiquetaUsar;  // the invisible hotspot over the drawing
    int litros;
};

std::span<const Actividad> actividades();

// The red prompt a hotspot shows while the pointer is on it: "   Usar 65 L".
std::string textoUsar(const Actividad& actividad);
