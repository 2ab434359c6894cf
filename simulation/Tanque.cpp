// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Tanque.h"

bool Tanque::puedeSuministrar(int litros) const
{
    // Comparing with what is left, not adding to what is used, cannot overflow for a huge request.
    return CAPACIDADTANQUE > m_cantidadUsadaEntero && litros >= 0
        && CAPACIDADTANQUE - m_cantidadUsadaEntero >= litros;
}

bool Tanque::vaciar(int litros)
{
    if (!puedeSuministrar(litros))
        return false;
    m_cantidadUsadaEntero += litros;
    return true;
}

void Tanque::reiniciar()
{
    m_cantidadUsadaEntero = 0;
}

int Tanque::alturaIndicador() const
{
    // Multiplying first keeps the precision: 84 * 65 / 650 gives 8, while 65 / 650 would already
    // be 0.
    return ALTURAINDICADOR * m_cantidadUsadaEntero / CAPACIDADTANQUE;
}
