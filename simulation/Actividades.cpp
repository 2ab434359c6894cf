#include "Actividades.h"

#include "TextoDecimal.h"

#include <array>

namespace {

constexpr std::array<Actividad, 7> kActividades{{
    {"inodoro", "lblInodoro", "lblInodoroCantidad", "lblUsarInodoro", GASTOINODORO},
    {"ducha", "lblDucha", "lblDuchaCantidad", "lblUsarDucha", GASTODUCHA},
    {"arbol", "lblArbol", "lblPatioCantidad", "lblRegarArbol", GASTOARBOL},
    {"auto", "lblAuto", "lblAutoCantidad", "lblLavarAuto", GASTOAUTO},
    {"lavarropas", "lblLavarropa", "lblLavarropaCantidad", "lblUsarLavarropas", GASTOLAVARROPAS},
    {"lavamanos", "lblLavamanos", "lblLavamanosCantidad", "lblUsarLavamanos", GASTOLAVAMANOS},
    {"cocina", "lblCocina", "lblCocinaCantidad", "lblUsarAguaCocina", GASTOCOCINA},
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
