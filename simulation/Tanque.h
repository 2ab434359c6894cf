// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The rooftop tank: how many liters have been drawn since start or restart,
// and what that means for the remaining-liters label and the gauge.
// It knows nothing of windows; the window shows what it says.

inline constexpr int CAPACIDADTANQUE = 650;  // liters
inline constexpr int ALTURAINDICADOR = 84;   // the gauge's full height in pixels, tank empty

class Tanque {
public:
    // A draw passes when something is left and the whole amount fits;
    // exactly the liters left is accepted.
    bool puedeSuministrar(int litros) const;

    // Draws the liters when they fit and returns true; otherwise changes nothing.
    bool vaciar(int litros);

    void reiniciar();

    int cantidadUsada() const { return m_cantidadUsadaEntero; }
    int litrosRestantes() const { return CAPACIDADTANQUE - m_cantidadUsadaEntero; }

    // Gauge height in whole pixels, computed from the integer liters so that
    // equal liters always give equal gauges and an empty tank always shows 84.
    int alturaIndicador() const;

private:
    int m_cantidadUsadaEntero = 0;  // never above CAPACIDADTANQUE: draws are all or nothing
};
