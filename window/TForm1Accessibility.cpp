// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window as a screen reader reads it, in the user's language: the
// seven uses as buttons, each also pressed by its key, the table of totals a
// row at a time, the tank in liters left, the title and the pictures; and
// what a use or a restart changed, told at once, in whole sentences.

#include "TForm1.h"

#include "AnnouncementAccessible.h"
#include "Image.h"
#include "Label.h"
#include "Shape.h"
#include "TextoDecimal.h"

using toolkit::AccessibleInfo;

namespace {

QString qText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The uses take the digit keys 1 to 9 in the order of the table of totals;
// a use beyond the ninth has no key, and is still a button.
constexpr std::size_t kUsosConTecla = 9;

} // namespace

void TForm1::describeForScreenReaders()
{
    QStringList teclas;
    for (std::size_t i = 0; i < m_usos.size(); ++i) {
        const Uso& uso = m_usos[i];
        const bool conTecla = i < kUsosConTecla;
        const QString numero = qText(textoDecimal(static_cast<int>(i) + 1));
        const QString nombre = nameOf(*uso.actividad);
        const int litros = uso.actividad->litros;
        // The key is in the name, since reading the window line by line
        // gives names only.
        uso.usar->setAccessibleInfo(AccessibleInfo::button(
            conTecla ? tr("%1: usar %n litros, tecla %2", "a use's button: its name, liters and key", litros)
                           .arg(nombre, numero)
                     : tr("%1: usar %n litros", "a use's button beyond the keys: its name and liters", litros)
                           .arg(nombre)));
        // Where the pointer finds it: its whole hidden extent.
        uso.usar->setAccessibleExtent(uso.usar->hitBounds());
        if (conTecla) {
            registerKey(Qt::Key_1 + static_cast<int>(i), uso.usar->name());
            teclas << tr("%1 %2", "an entry of the list of keys: the key, then the use").arg(numero, nombre);
        }
        // A row of the table is read once, as its total tells it.
        uso.nombre->setAccessibleInfo({});
    }
    auto& titulo = component<toolkit::Label>("lblTitulo");
    // Its full stop keeps it apart from the information button beside it.
    titulo.setAccessibleInfo(AccessibleInfo::heading(
        tr("%1.", "the title read as a heading").arg(QString(titulo.caption()).remove(QChar(0x279C)).trimmed())));
    component<toolkit::Image>("imgFondo").setAccessibleInfo(
        AccessibleInfo::picture(tr("Dibujo de una casa con cocina, lavadero y baño, un árbol y un auto")));
    component<toolkit::Image>("imgTanque").setAccessibleInfo(AccessibleInfo::picture(tr("Dibujo del tanque de agua de la casa")));
    component<toolkit::Image>("imgInformacion").setAccessibleInfo(AccessibleInfo::button(tr("Información, tecla I")));
    registerKey(Qt::Key_I, "imgInformacion");
    // The liters left and the gauge are one thing to a listener: the tank.
    m_lblCapacidadTanque->setAccessibleExtent(
        m_lblCapacidadTanque->bounds().united(QRect(m_shapeVaciarTanque->bounds().topLeft(),
                                                    QSize(m_shapeVaciarTanque->bounds().width(), ALTURAINDICADOR))));
    announceTotals();
    toolkit::announceOnFirstActivation(
        *this, tr("Sin mouse: las teclas del 1 al %1 usan el agua, en el orden de la tabla: %2. La tecla I muestra la "
                  "información.")
                   .arg(qText(textoDecimal(int(teclas.size()))), teclas.join(tr(", ", "between the entries of the list of keys"))));
}

void TForm1::announceTotals()
{
    for (const Uso& uso : m_usos) {
        const QString total = uso.cantidad->caption();
        const int litros = leerDecimal(total.toStdString()).value_or(0);
        uso.cantidad->setAccessibleInfo(AccessibleInfo::text(
            tr("%1: %n litros", "a row of the table: the use and its total", litros).arg(nameOf(*uso.actividad)),
            total));
        // The whole row, its name and its total, as it grows with the total.
        uso.cantidad->setAccessibleExtent(uso.nombre->bounds().united(uso.cantidad->bounds()));
    }
    const int restantes = m_tanque.litrosRestantes();
    m_lblCapacidadTanque->setAccessibleInfo(AccessibleInfo::levelOf(
        tr("Tanque: quedan %n litros", "the tank's liters left", restantes), restantes, CAPACIDADTANQUE,
        qText(textoDecimal(restantes))));
}

void TForm1::announceUse(const Uso& uso)
{
    toolkit::announceToScreenReader(
        *this, tr("%1. Quedan %n litros.", "told after a use: its row, then the tank's liters left",
                  m_tanque.litrosRestantes())
                   .arg(uso.cantidad->accessibleInfo().name));
}

void TForm1::announceRestart()
{
    toolkit::announceToScreenReader(
        *this, tr("Tanque lleno: quedan %n litros. Todos los totales en 0 litros.", "told after a restart",
                  m_tanque.litrosRestantes()));
}
