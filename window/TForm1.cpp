// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TForm1.h"

#include "Label.h"
#include "Shape.h"
#include "ShowMessage.h"
#include "TextoDecimal.h"

using toolkit::Label;
using toolkit::Sender;
using toolkit::Shape;

TForm1* Form1 = nullptr;

namespace {

// The description's captions, for the translators' tool: the form shows each
// translated in its class's context as it builds (the rows' names are the
// activity table's).
[[maybe_unused]] constexpr const char* kCaptions[] = {
    QT_TRANSLATE_NOOP("TForm1", "Gotario"),
    QT_TRANSLATE_NOOP("TForm1", "Reiniciar"),
    QT_TRANSLATE_NOOP("TForm1", "Créditos"),
    QT_TRANSLATE_NOOP("TForm1", "Concientización sobre el consumo del agua ➜"),
};

QString qText(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

QString TForm1::nameOf(const Actividad& actividad)
{
    return QCoreApplication::translate("Actividades", std::string(actividad.nombre).c_str());
}

QString TForm1::promptOf(const Actividad& actividad)
{
    // Its leading spaces are the designed prompt's; every catalogue keeps
    // them, so the prompt starts where the Spanish one does.
    return tr("   Usar %1 L").arg(actividad.litros);
}

QString TForm1::hotspotOf(const Actividad& actividad)
{
    return QString::fromUtf8(actividad.hotspot.data(), static_cast<qsizetype>(actividad.hotspot.size()));
}

QString TForm1::totalOf(const Actividad& actividad)
{
    return QString::fromUtf8(actividad.total.data(), static_cast<qsizetype>(actividad.total.size()));
}

QString TForm1::rowNameOf(const Actividad& actividad)
{
    return QString::fromUtf8(actividad.fila.data(), static_cast<qsizetype>(actividad.fila.size()));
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
            m_usos[i].usar->setCaption(promptOf(*m_usos[i].actividad));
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
        // The names are the activity table's, not the description's: one list of them.
        uso.nombre->setCaption(nameOf(*uso.actividad));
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
        toolkit::ShowMessage(tr(kSinAgua));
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
    toolkit::ShowMessage(tr(kCreditos));
}

void TForm1::imgInformacionClick(Sender&)
{
    toolkit::ShowMessage(tr(kInformacion));
}
