// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window as a screen reader reads it, in Spanish: the seven uses as
// buttons, each also pressed by its key, the table of totals a row at a time,
// the tank in liters left, the title and the pictures; and what a use or a
// restart changed, told at once.

#include "TForm1.h"

#include "AnnouncementAccessible.h"
#include "Image.h"
#include "Label.h"
#include "Shape.h"
#include "TextoDecimal.h"

using toolkit::AccessibleInfo;
using Role = toolkit::AccessibleInfo::Role;

namespace {

QString qText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString litros(int cantidad)
{
    return qText(textoDecimal(cantidad)) + (cantidad == 1 ? " litro" : " litros");
}

QString quedan(int cantidad)
{
    return (cantidad == 1 ? "queda " : "quedan ") + litros(cantidad);
}

// The keys of the uses, in the order of the table of totals.
constexpr int kTeclas[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5, Qt::Key_6, Qt::Key_7};

QString tecla(std::size_t indice)
{
    return "tecla " + qText(textoDecimal(static_cast<int>(indice) + 1));
}

} // namespace

void TForm1::describeForScreenReaders()
{
    QStringList teclas;
    for (std::size_t i = 0; i < m_usos.size() && i < std::size(kTeclas); ++i) {
        const Uso& uso = m_usos[i];
        const QString nombre = qText(uso.actividad->nombre);
        // The key is in the name, since reading the window line by line
        // gives names only.
        uso.usar->setAccessibleInfo(
            {.role = Role::Button, .name = nombre + ": usar " + litros(uso.actividad->litros) + ", " + tecla(i)});
        // Where the pointer finds it: its whole hidden extent.
        uso.usar->setAccessibleExtent(uso.usar->hitBounds());
        registerKey(kTeclas[i], uso.usar->name());
        // A row of the table is read once, as its total tells it.
        uso.nombre->setAccessibleInfo({});
        teclas << qText(textoDecimal(static_cast<int>(i) + 1)) + " " + nombre;
    }
    auto& titulo = component<toolkit::Label>("lblTitulo");
    // Its full stop keeps it apart from the information button beside it.
    titulo.setAccessibleInfo(
        {.role = Role::Heading, .name = QString(titulo.caption()).remove(QChar(0x279C)).trimmed() + "."});
    component<toolkit::Image>("imgFondo").setAccessibleInfo(
        {.role = Role::Picture, .name = "Dibujo de una casa con cocina, lavadero y baño, un árbol y un auto"});
    component<toolkit::Image>("imgTanque").setAccessibleInfo(
        {.role = Role::Picture, .name = "Dibujo del tanque de agua de la casa"});
    component<toolkit::Image>("imgInformacion").setAccessibleInfo({.role = Role::Button, .name = "Información, tecla I"});
    registerKey(Qt::Key_I, "imgInformacion");
    // The liters left and the gauge are one thing to a listener: the tank.
    m_lblCapacidadTanque->setAccessibleExtent(
        m_lblCapacidadTanque->bounds().united(QRect(m_shapeVaciarTanque->bounds().topLeft(),
                                                    QSize(m_shapeVaciarTanque->bounds().width(), ALTURAINDICADOR))));
    announceTotals();
    toolkit::announceOnFirstActivation(
        *this, "Sin mouse: las teclas del 1 al 7 usan el agua, en el orden de la tabla: " + teclas.join(", ") +
                   ". La tecla I muestra la información.");
}

void TForm1::announceTotals()
{
    for (const Uso& uso : m_usos) {
        const QString total = uso.cantidad->caption();
        uso.cantidad->setAccessibleInfo(
            {.role = Role::Text,
             .name = qText(uso.actividad->nombre) + ": " + litros(leerDecimal(total.toStdString()).value_or(0)),
             .value = total});
        // The whole row, its name and its total, as it grows with the total.
        uso.cantidad->setAccessibleExtent(uso.nombre->bounds().united(uso.cantidad->bounds()));
    }
    const int restantes = m_tanque.litrosRestantes();
    m_lblCapacidadTanque->setAccessibleInfo(
        {.role = Role::Level,
         .name = "Tanque: " + quedan(restantes),
         .value = qText(textoDecimal(restantes)),
         .level = restantes,
         .levelMaximum = CAPACIDADTANQUE});
}

void TForm1::announceUse(const Uso& uso)
{
    QString quedanAhora = quedan(m_tanque.litrosRestantes());
    quedanAhora[0] = quedanAhora[0].toUpper();
    toolkit::announceToScreenReader(*this, uso.cantidad->accessibleInfo().name + ". " + quedanAhora + ".");
}

void TForm1::announceRestart()
{
    toolkit::announceToScreenReader(*this, "Tanque lleno: " + quedan(m_tanque.litrosRestantes()) +
                                               ". Todos los totales en " + litros(0) + ".");
}
