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
        const QString nombre = qText(uso.actividad->nombre);
        // The key is in the name, since reading the window line by line
        // gives names only.
        uso.usar->setAccessibleInfo(AccessibleInfo::button(nombre + ": usar " + litros(uso.actividad->litros) +
                                                           (conTecla ? ", tecla " + numero : QString())));
        // Where the pointer finds it: its whole hidden extent.
        uso.usar->setAccessibleExtent(uso.usar->hitBounds());
        if (conTecla) {
            registerKey(Qt::Key_1 + static_cast<int>(i), uso.usar->name());
            teclas << numero + " " + nombre;
        }
        // A row of the table is read once, as its total tells it.
        uso.nombre->setAccessibleInfo({});
    }
    auto& titulo = component<toolkit::Label>("lblTitulo");
    // Its full stop keeps it apart from the information button beside it.
    titulo.setAccessibleInfo(AccessibleInfo::heading(QString(titulo.caption()).remove(QChar(0x279C)).trimmed() + "."));
    component<toolkit::Image>("imgFondo").setAccessibleInfo(
        AccessibleInfo::picture("Dibujo de una casa con cocina, lavadero y baño, un árbol y un auto"));
    component<toolkit::Image>("imgTanque").setAccessibleInfo(AccessibleInfo::picture("Dibujo del tanque de agua de la casa"));
    component<toolkit::Image>("imgInformacion").setAccessibleInfo(AccessibleInfo::button("Información, tecla I"));
    registerKey(Qt::Key_I, "imgInformacion");
    // The liters left and the gauge are one thing to a listener: the tank.
    m_lblCapacidadTanque->setAccessibleExtent(
        m_lblCapacidadTanque->bounds().united(QRect(m_shapeVaciarTanque->bounds().topLeft(),
                                                    QSize(m_shapeVaciarTanque->bounds().width(), ALTURAINDICADOR))));
    announceTotals();
    toolkit::announceOnFirstActivation(*this, "Sin mouse: las teclas del 1 al " + qText(textoDecimal(int(teclas.size()))) +
                                                  " usan el agua, en el orden de la tabla: " + teclas.join(", ") +
                                                  ". La tecla I muestra la información.");
}

void TForm1::announceTotals()
{
    for (const Uso& uso : m_usos) {
        const QString total = uso.cantidad->caption();
        uso.cantidad->setAccessibleInfo(AccessibleInfo::text(
            qText(uso.actividad->nombre) + ": " + litros(leerDecimal(total.toStdString()).value_or(0)), total));
        // The whole row, its name and its total, as it grows with the total.
        uso.cantidad->setAccessibleExtent(uso.nombre->bounds().united(uso.cantidad->bounds()));
    }
    const int restantes = m_tanque.litrosRestantes();
    m_lblCapacidadTanque->setAccessibleInfo(AccessibleInfo::levelOf("Tanque: " + quedan(restantes), restantes,
                                                                    CAPACIDADTANQUE, qText(textoDecimal(restantes))));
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
