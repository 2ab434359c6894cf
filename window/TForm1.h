// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Actividades.h"
#include "Form.h"
#include "Tanque.h"

#include <QCoreApplication>
#include <QString>
#include <vector>

namespace toolkit {
class Label;
class Shape;
}

// The main window: the house, the tank and the table of totals. It holds the
// handlers its description binds by name; the hotspot handlers come from the
// activity table, three for each use.
class TForm1 : public toolkit::Form {
    Q_OBJECT
public:
    static constexpr const char* kClassName = "TForm1";

    TForm1();

    // Draws the liters from the tank and shows the result, or says the tank
    // is short and changes nothing.
    void VaciarTanque(int litros);

    void FormCreate(toolkit::Sender& sender);
    void btnReiniciarClick(toolkit::Sender& sender);
    void btnCreditosClick(toolkit::Sender& sender);
    void imgInformacionClick(toolkit::Sender& sender);

    const Tanque& tanque() const { return m_tanque; }

    // The names of the window's components that show a use: its hotspot, and
    // its total and its name in the table.
    static QString hotspotOf(const Actividad& actividad);
    static QString totalOf(const Actividad& actividad);
    static QString rowNameOf(const Actividad& actividad);

    // The boxes' texts as written, in Spanish; shown through tr().
    static constexpr const char* kSinAgua = QT_TRANSLATE_NOOP("TForm1", "No hay agua suficiente");
    static constexpr const char* kInformacion = QT_TRANSLATE_NOOP(
        "TForm1", "Se intenta concientizar acerca del agua potable, un recurso valioso y escaso del planeta. "
                  "Se indica como se consume el agua en un hogar. Deberás ir pasando el cursor por encima de las "
                  "imágenes hasta encontrar el botón de usar");
    static constexpr const char* kCreditos = QT_TRANSLATE_NOOP(
        "TForm1", "Autores: el equipo de Gotario. Cátedra: Informática Educativa, año 2026. "
                  "Software utilizado: C++ y Qt 6.");

    // A use's name as the table of totals shows it, in the user's language.
    static QString nameOf(const Actividad& actividad);

private:
    // One activity's hotspot, its running total and the caption it gets back
    // when the pointer leaves.
    struct Uso {
        const Actividad* actividad;
        toolkit::Label* usar = nullptr;
        toolkit::Label* cantidad = nullptr;
        toolkit::Label* nombre = nullptr;
        QString textoOculto;
    };

    // The red prompt a hotspot shows while the pointer is on it: "   Usar 65 L".
    static QString promptOf(const Actividad& actividad);

    void registerHandlers();
    void bindComponents();
    void usar(const Uso& uso);
    // What a screen reader is told: the components' roles and names, the
    // keys that use the water, and the totals and the tank as they stand;
    // and, at once, what a use or a restart changed.
    void describeForScreenReaders();
    void announceTotals();
    void announceUse(const Uso& uso);
    void announceRestart();

    Tanque m_tanque;  // one per process: the program has one window
    std::vector<Uso> m_usos;
    toolkit::Label* m_lblCapacidadTanque = nullptr;
    toolkit::Shape* m_shapeVaciarTanque = nullptr;
};

// The one main window of the program, set as soon as it is made.
extern TForm1* Form1;
