// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Actividades.h"
#include "Tanque.h"
#include "TextoDecimal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <string_view>
#include <vector>

namespace {

// One run of draws on a fresh tank and the state it must leave: liters remaining, gauge height in
// pixels and number of draws refused.
struct Sequence {
    const char* what;
    std::vector<int> draws;
    int remaining;
    int gauge;
    int refused;
    // GoogleTest prints a parameter through this operator, so a failing case shows its description
    // instead of the struct's raw bytes.
    friend std::ostream& operator<<(std::ostream& out, const Sequence& s) { return out << s.what; }
};

class TankSequence : public testing::TestWithParam<Sequence> {};

TEST_P(TankSequence, EndsWithTheRemainingLitersAndGauge)
{
    const Sequence& s = GetParam();
    Tanque tank;
    int refused = 0;
    // A refusal doesn't end the run: later draws are still tried, so a smaller one can fit after a
    // larger one was turned away.
    for (int liters : s.draws)
        refused += tank.vaciar(liters) ? 0 : 1;
    EXPECT_EQ(tank.litrosRestantes(), s.remaining);
    EXPECT_EQ(tank.alturaIndicador(), s.gauge);
    EXPECT_EQ(refused, s.refused);
}

// One-letter names keep the draw lists below short enough to add up by eye: three cars, a kitchen
// and three toilets are 600 + 30 + 18 = 648 liters.
const int D = GASTODUCHA, I = GASTOINODORO, A = GASTOARBOL, C = GASTOAUTO, L = GASTOLAVARROPAS,
          M = GASTOLAVAMANOS, K = GASTOCOCINA;

// The last case draws 200 + 100 + 4 × 65 + 30 + 30 = 620 liters, so the second washbasin takes
// exactly the 30 left and the kitchen's 30 are refused. Cases are named by index because the
// descriptions hold spaces and commas, which GoogleTest doesn't allow in test names.
INSTANTIATE_TEST_SUITE_P(
    Draws, TankSequence,
    testing::Values(
        Sequence{"start", {}, 650, 0, 0},
        Sequence{"one shower", {D}, 585, 8, 0},
        Sequence{"one toilet", {I}, 644, 0, 0},
        Sequence{"two toilets show a 1-pixel line", {I, I}, 638, 1, 0},
        Sequence{"648 liters", {C, C, C, K, I, I, I}, 2, 83, 0},
        Sequence{"648 liters, then every use refused", {C, C, C, K, I, I, I, I, M, K, D, L, A, C}, 2, 83, 7},
        Sequence{"ten showers empty the tank", {D, D, D, D, D, D, D, D, D, D}, 0, 84, 0},
        Sequence{"an eleventh shower is refused", {D, D, D, D, D, D, D, D, D, D, D}, 0, 84, 1},
        Sequence{"machine, machine, car, car, tree", {L, L, C, C, A}, 0, 84, 0},
        Sequence{"machine, machine, car, tree, car", {L, L, C, A, C}, 0, 84, 0},
        Sequence{"five showers", {D, D, D, D, D}, 325, 42, 0},
        Sequence{"the same 325 liters in another order", {A, D, D, K, D}, 325, 42, 0},
        Sequence{"a car does not fit in 100 liters", {C, C, L, L, C}, 100, 71, 1},
        Sequence{"a tree fits 100 liters exactly", {C, C, L, L, C, A}, 0, 84, 1},
        Sequence{"an empty tank refuses even the toilet", {C, C, L, L, A, I}, 0, 84, 1},
        Sequence{"30 left: washbasin fits, kitchen does not", {C, A, D, D, D, D, K, M, M, K}, 0, 84, 1}),
    [](const testing::TestParamInfo<Sequence>& info) { return "case" + std::to_string(info.index); });

TEST(Tank, TenShowersGrowTheGaugeInTheseSteps)
{
    Tanque tank;
    std::vector<int> heights;
    for (int i = 0; i < 10; ++i) {
        tank.vaciar(GASTODUCHA);
        heights.push_back(tank.alturaIndicador());
    }
    // The heights follow from the total drawn, cut to whole pixels: 130 of 650 liters give 130 ×
    // 84 / 650 = 16.8, shown as 16. Adding up a cut 8 for each shower would end at 80, short of
    // the full 84.
    EXPECT_EQ(heights, (std::vector<int>{8, 16, 25, 33, 42, 50, 58, 67, 75, 84}));
}

TEST(Tank, EveryWayOfEmptyingItShowsTheFullGauge)
{
    // All orders of a set of draws that sums to exactly 650.
    std::vector<int> draws{GASTOLAVARROPAS, GASTOLAVARROPAS, GASTOAUTO, GASTOAUTO, GASTOARBOL};
    // next_permutation stops after the last order in sorting sequence, so only a sorted start
    // visits them all: 5! / (2! × 2!) = 30 orders, as the two equal pairs aren't told apart.
    std::sort(draws.begin(), draws.end());
    do {
        Tanque tank;
        for (int liters : draws)
            ASSERT_TRUE(tank.vaciar(liters));
        EXPECT_EQ(tank.litrosRestantes(), 0);
        EXPECT_EQ(tank.alturaIndicador(), ALTURAINDICADOR);
    } while (std::next_permutation(draws.begin(), draws.end()));
}

TEST(Tank, ARefusedDrawChangesNothing)
{
    Tanque tank;
    // 600 is no single use's amount; it leaves 50 liters, half of what the tree needs.
    tank.vaciar(600);
    EXPECT_FALSE(tank.vaciar(GASTOARBOL));
    EXPECT_EQ(tank.litrosRestantes(), 50);
    // A check that the draw fits wouldn't stop this one, since -10 is less than the 50 left; the
    // sign has to be tested too.
    EXPECT_FALSE(tank.vaciar(-10)) << "a negative draw would refill the tank";
    EXPECT_EQ(tank.litrosRestantes(), 50);
}

TEST(Tank, RestartReturnsToTheStartAndIsIdempotent)
{
    Tanque tank;
    for (int i = 0; i < 10; ++i)
        tank.vaciar(GASTODUCHA);
    // The second restart acts on a tank that is already full and must leave it so.
    tank.reiniciar();
    tank.reiniciar();
    EXPECT_EQ(tank.litrosRestantes(), 650);
    EXPECT_EQ(tank.alturaIndicador(), 0);
    // A draw after the restart must give the same 585 liters and 8 pixels as the first draw from a
    // new tank, which shows that nothing of the ten earlier showers remains.
    tank.vaciar(GASTODUCHA);
    EXPECT_EQ(tank.litrosRestantes(), 585);
    EXPECT_EQ(tank.alturaIndicador(), 8);
}

// The designed uses, written out: each is in the table with its names and
// liters, in this order, which is the order of the keys 1 to 7. A use added
// to the table needs no line here.
struct DesignedUse {
    std::string_view clave, nombre;
    int litros;
    std::string_view hotspot, total, fila;
};

TEST(Activities, TheTableHoldsTheDesignedUsesInTheirOrder)
{
    const DesignedUse designed[] = {
        {"inodoro", "Inodoro", 6, "lblUsarInodoro", "lblInodoroCantidad", "lblInodoro"},
        {"ducha", "Ducha", 65, "lblUsarDucha", "lblDuchaCantidad", "lblDucha"},
        {"arbol", "Patio", 100, "lblRegarArbol", "lblPatioCantidad", "lblArbol"},
        {"auto", "Auto", 200, "lblLavarAuto", "lblAutoCantidad", "lblAuto"},
        {"lavarropas", "Lavarropa", 75, "lblUsarLavarropas", "lblLavarropaCantidad", "lblLavarropa"},
        {"lavamanos", "Lavamanos", 30, "lblUsarLavamanos", "lblLavamanosCantidad", "lblLavamanos"},
        {"cocina", "Cocina", 30, "lblUsarAguaCocina", "lblCocinaCantidad", "lblCocina"},
    };
    const auto table = actividades();
    std::size_t next = 0;  // the designed uses keep their order, whatever comes between them
    for (const DesignedUse& d : designed) {
        // Searching from the row after the last match is what tests the order: a use placed before
        // its predecessor isn't found, while extra rows in between are skipped.
        const auto it = std::find_if(table.begin() + static_cast<std::ptrdiff_t>(next), table.end(),
                                     [&](const Actividad& a) { return a.clave == d.clave; });
        // This has to be an ASSERT: going on would dereference the end iterator below.
        ASSERT_NE(it, table.end()) << d.clave << " is not in the table, or not in its order";
        next = static_cast<std::size_t>(it - table.begin()) + 1;
        EXPECT_EQ(it->nombre, d.nombre) << d.clave;
        EXPECT_EQ(it->litros, d.litros) << d.clave;
        EXPECT_EQ(it->hotspot, d.hotspot) << d.clave;
        EXPECT_EQ(it->total, d.total) << d.clave;
        EXPECT_EQ(it->fila, d.fila) << d.clave;
    }
}

// Every row names its own components: two uses sharing one would count twice.
TEST(Activities, EachUseHasNamesOfItsOwn)
{
    // One set serves all rows and all five columns, so a total named like another row's hotspot
    // fails as well. The comparison heeds case, which keeps "auto" and "Auto" apart.
    std::set<std::string_view> seen;
    for (const Actividad& a : actividades()) {
        for (const std::string_view name : {a.clave, a.nombre, a.hotspot, a.total, a.fila})
            EXPECT_TRUE(seen.insert(name).second) << name << " is named twice";
        EXPECT_GT(a.litros, 0) << a.clave;
    }
}

TEST(DecimalText, ReadsOnlyPlainDecimals)
{
    EXPECT_EQ(leerDecimal("0"), 0);
    EXPECT_EQ(leerDecimal("650"), 650);
    EXPECT_EQ(leerDecimal("-5"), -5);
    // Text that is only partly a number gives no value at all: "12a" must not read as 12, nor a
    // number too large for an int as a clipped one.
    for (const char* bad : {"", " 1", "1 ", "12a", "99999999999", "+3"})
        EXPECT_EQ(leerDecimal(bad), std::nullopt) << bad;
}

TEST(DecimalText, ATotalGrowsByTheLiters)
{
    // Totals are text on both sides, and the second line tells adding from appending: "65" and 65
    // make "130", not "6565".
    EXPECT_EQ(sumarAlTotal("0", 65), "65");
    EXPECT_EQ(sumarAlTotal("65", 65), "130");
    EXPECT_EQ(textoDecimal(-12), "-12");
}

} // namespace
