// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A component's visible and enabled state: a hidden component is neither
// painted nor hit, a disabled one is painted but takes no mouse.

#include "Button.h"
#include "WindowFixture.h"

#include <QPushButton>

namespace {

// The rendered pixels of a rectangle given in logical pixels.
QImage pixelsOf(const QImage& image, QRect logical, qreal ratio)
{
    return image.copy(QRectF(QPointF(logical.topLeft()) * ratio, QSizeF(logical.size()) * ratio).toAlignedRect());
}

TEST_F(WindowTest, AHiddenOrDisabledHotspotTakesNoClickAndTakesItAgainOnceShownAndEnabled)
{
    auto& shower = label("lblUsarDucha");
    const QString before = caption("lblDuchaCantidad");
    shower.setEnabled(false);
    use("lblUsarDucha");
    EXPECT_EQ(caption("lblDuchaCantidad"), before) << "disabled";
    shower.setEnabled(true);
    shower.setVisible(false);
    use("lblUsarDucha");
    EXPECT_EQ(caption("lblDuchaCantidad"), before) << "hidden";
    // Nor does the pointer on it show its prompt.
    driver->moveTo(shower.bounds().center());
    EXPECT_EQ(countRed(driver->render(), shower.bounds(), ratio()), 0);
    shower.setVisible(true);
    use("lblUsarDucha");
    EXPECT_EQ(caption("lblDuchaCantidad"), "65");
}

TEST_F(WindowTest, AHiddenLabelIsNotPaintedAndADisabledOneIs)
{
    use("lblUsarDucha");
    auto& amount = label("lblDuchaCantidad");
    const QRect box = amount.bounds();
    const QImage shown = pixelsOf(driver->render(), box, ratio());
    amount.setVisible(false);
    const QImage hidden = pixelsOf(driver->render(), box, ratio());
    EXPECT_NE(hidden, shown);
    amount.setVisible(true);
    amount.setEnabled(false);
    EXPECT_EQ(pixelsOf(driver->render(), box, ratio()), shown);
}

TEST_F(WindowTest, AHiddenOrDisabledButtonsWidgetFollows)
{
    auto& credits = form->component<toolkit::Button>("btnCreditos");
    credits.setVisible(false);
    EXPECT_FALSE(credits.widget().isVisible());
    credits.setVisible(true);
    credits.setEnabled(false);
    EXPECT_TRUE(credits.widget().isVisible());
    EXPECT_FALSE(credits.widget().isEnabled());
    credits.setEnabled(true);
    EXPECT_TRUE(credits.widget().isEnabled());
}

} // namespace
