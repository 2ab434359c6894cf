// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TForm1.h"

#include "Label.h"
#include "Shape.h"
#include "ShowMessage.h"
#include "TextoDecimal.h"

#include <algorithm>

using toolkit::Label;
using toolkit::Sender;
using toolkit::Shape;

TForm1* Form1 = nullptr;

const QString TForm1::kSinAgua = QStringLiteral("No hay agua suficiente");

const QString TForm1::kInformacion = QStringLiteral(
    "Se intenta concientizar acerca del agua potable, un recurso valioso y escaso del planeta. "
    "Se indica como se consume el agua en un hogar. Deberás ir pasando el cursor por encima de las "
    "imágenes hasta encontrar el botón de usar");

const QString TForm1::kCreditos = QStringLiteral(
    "Autores: el equipo de Gotario. Cátedra: Informática Educativa, año 2026. "
    "Software utilizado: C++ y Qt 6.");

namespace {

// The window's own components for each use, by the use's key: its invisible
// hotspot over the drawing, and its row in the table: its name and its total.
struct ComponentesDeUso {
    std::string_view clave;
    const char* usar;
    const char* cantidad;
    const char* nombre;
};

constexpr ComponentesDeUso kComponentes[] = {
    {"inodoro", "lblUsarInodoro", "lblInodoroCantidad", "lblInodoro"},
    {"ducha", "lblUsarDucha", "lblDuchaCantidad", "lblDucha"},
    {"arbol", "lblRegarArbol", "lblPatioCantidad", "lblArbol"},
    {"auto", "lblLavarAuto", "lblAutoCantidad", "lblAuto"},
    {"lavarropas", "lblUsarLavarropas", "lblLavarropaCantidad", "lblLavarropa"},
    {"lavamanos", "lblUsarLavamanos", "lblLavamanosCantidad", "lblLavamanos"},
    {"cocina", "lblUsarAguaCocina", "lblCocinaCantidad", "lblCocina"},
};

const ComponentesDeUso& componentesDe(const Actividad& actividad)
{
    const auto found = std::find_if(std::begin(kComponentes), std::end(kComponentes),
                                    [&](const ComponentesDeUso& c) { return c.clave == actividad.clave; });
    // A use of the table without components of its own is a fault of this file.
    Q_ASSERT(found != std::end(kComponentes));
    return *found;
}

QString qText(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

QString TForm1::hotspotOf(const Actividad& actividad)
{
    return componentesDe(actividad).usar;
}

QString TForm1::totalOf(const Actividad& actividad)
{
    return componentesDe(actividad).cantidad;
}

QString TForm1::rowNameOf(const Actividad& actividad)
{
    return componentesDe(actividad).nombre;
}

TForm1::TForm1() : Form(kClassName)
{
    registerHandlers();
}

void TForm1::registerHandlers()
{
    registerHandler("FormCreate", [this](Sender& s) { FormCreate(s); });
    registerHandler("btnReiniciarClick", [this](Sender& s) { btnReiniciarClick(s); });
    registerHandler("btnCreditosClick", [this](Sender& s) { btnCreditosClick(s); });
    registerHandler("imgInformacionClick", [this](Sender& s) { imgInformacionClick(s); });

    const auto table = actividades();
    m_usos.reserve(table.size());
    for (const Actividad& actividad : table) {
        const std::size_t i = m_usos.size();
        m_usos.push_back(Uso{&actividad, nullptr, nullptr, nullptr, {}});
        const QString hotspot = hotspotOf(actividad);
        registerHandler(hotspot + "Click", [this, i](Sender&) { usar(m_usos[i]); });
        registerHandler(hotspot + "MouseEnter", [this, i](Sender&) {
            m_usos[i].usar->setCaption(qText(textoUsar(*m_usos[i].actividad)));
        });
        registerHandler(hotspot + "MouseLeave", [this, i](Sender&) {
            m_usos[i].usar->setCaption(m_usos[i].textoOculto);
        });
    }
}

void TForm1::bindComponents()
{
    m_lblCapacidadTanque = &component<Label>("lblCapacidadTanque");
    m_shapeVaciarTanque = &component<Shape>("shapeVaciarTanque");
    for (Uso& uso : m_usos) {
        uso.usar = &component<Label>(hotspotOf(*uso.actividad));
        uso.cantidad = &component<Label>(totalOf(*uso.actividad));
        uso.nombre = &component<Label>(rowNameOf(*uso.actividad));
        // Every hotspot, the tree's included, gets back its whole first extent
        // when the pointer leaves it, and keeps it while its shorter prompt
        // shows: the pointer anywhere over the item keeps the prompt steady.
        uso.textoOculto = uso.usar->caption();
        uso.usar->setSensitiveCaption(uso.textoOculto);
    }
}

void TForm1::FormCreate(Sender&)
{
    bindComponents();
    m_lblCapacidadTanque->setCaption(qText(textoDecimal(CAPACIDADTANQUE)));
    describeForScreenReaders();
}

void TForm1::VaciarTanque(int litros)
{
    if (!m_tanque.vaciar(litros)) {
        toolkit::ShowMessage(kSinAgua);
        return;
    }
    m_shapeVaciarTanque->setHeight(m_tanque.alturaIndicador());
    m_lblCapacidadTanque->setCaption(qText(textoDecimal(m_tanque.litrosRestantes())));
}

void TForm1::usar(const Uso& uso)
{
    const int litros = uso.actividad->litros;
    // The total goes up before the tank goes down; a refused use leaves it alone.
    const bool servida = m_tanque.puedeSuministrar(litros);
    if (servida)
        uso.cantidad->setCaption(qText(sumarAlTotal(uso.cantidad->caption().toStdString(), litros)));
    VaciarTanque(litros);
    announceTotals();
    // A refusal is told by its message box.
    if (servida)
        announceUse(uso);
}

void TForm1::btnReiniciarClick(Sender&)
{
    m_tanque.reiniciar();
    m_lblCapacidadTanque->setCaption(qText(textoDecimal(CAPACIDADTANQUE)));
    m_shapeVaciarTanque->setHeight(0);
    for (const Uso& uso : m_usos)
        uso.cantidad->setCaption(qText(textoDecimal(0)));
    announceTotals();
    announceRestart();
}

void TForm1::btnCreditosClick(Sender&)
{
    toolkit::ShowMessage(kCreditos);
}

void TForm1::imgInformacionClick(Sender&)
{
    toolkit::ShowMessage(kInformacion);
}
