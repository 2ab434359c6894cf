// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The window in each language the program speaks: a longer text is the
// catalogue's to shorten, the layout never moves. The table's names stay
// left of the totals, the title within its white band and before the
// information button, and every prompt keeps its height.

#include "WindowComponents.h"
#include "WindowFixture.h"

#include "Actividades.h"
#include "Button.h"
#include "Image.h"
#include "TextosDelPrograma.h"
#include "Translations.h"
#include "UserLanguages.h"

#include <QApplication>
#include <QPushButton>

namespace {

// Where the table's totals start, in logical pixels.
constexpr int kTotalsLeft = 232;

struct Language {
    const char* code;       // as the user's locale names it
    const char* firstName;  // the table's first row in it
    const char* restart;    // the restart button's caption in it
};

void PrintTo(const Language& language, std::ostream* out)
{
    *out << language.code;
}

class LanguageLayout : public WindowTest, public testing::WithParamInterface<Language> {
protected:
    void SetUp() override
    {
        toolkit::installTranslations({QString::fromUtf8(GetParam().code)}, catalogosDelPrograma());
        toolkit::setUserTexts(textosDelPrograma());
        WindowTest::SetUp();
    }

    void TearDown() override
    {
        WindowTest::TearDown();
        toolkit::installTranslations(toolkit::userLanguages(), catalogosDelPrograma());
        toolkit::setUserTexts(textosDelPrograma());
    }
};

TEST_P(LanguageLayout, SpeaksTheLanguage)
{
    EXPECT_EQ(caption(TForm1::rowNameOf(actividades().front())), QString::fromUtf8(GetParam().firstName));
    QStringList buttons;
    for (const QPushButton* button : form->findChildren<QPushButton*>())
        buttons << button->text();
    EXPECT_TRUE(buttons.contains(QString::fromUtf8(GetParam().restart))) << buttons.join(", ").toStdString();
}

TEST_P(LanguageLayout, TheTablesNamesStayLeftOfTheTotals)
{
    for (const Actividad& a : actividades()) {
        const QRect name = label(TForm1::rowNameOf(a)).bounds();
        EXPECT_LE(name.left() + name.width(), kTotalsLeft) << caption(TForm1::rowNameOf(a)).toStdString();
        EXPECT_EQ(label(TForm1::totalOf(a)).bounds().left(), kTotalsLeft);
    }
}

TEST_P(LanguageLayout, TheTitleStaysInItsWhiteBandAndEndsBeforeTheInformationButton)
{
    toolkit::Label& title = label("lblTitulo");
    const QRect bounds = title.bounds();
    EXPECT_LT(bounds.left() + bounds.width(), form->component<toolkit::Image>("imgInformacion").bounds().left())
        << title.caption().toStdString();
    // The band is what the picture shows under the title: white wherever it
    // is drawn.
    title.setVisible(false);
    const QImage image = driver->render();
    title.setVisible(true);
    int notWhite = 0;
    for (int y = bounds.top(); y < bounds.top() + bounds.height(); ++y)
        for (int x = bounds.left(); x < bounds.left() + bounds.width(); ++x) {
            const QColor c = pixelAt(image, x, y);
            notWhite += (c.red() < 235 || c.green() < 235 || c.blue() < 235) ? 1 : 0;
        }
    EXPECT_EQ(notWhite, 0) << title.caption().toStdString() << " reaches past its band";
}

TEST_P(LanguageLayout, EveryPromptKeepsItsHeight)
{
    for (const Actividad& a : actividades()) {
        toolkit::Label& hotspot = label(TForm1::hotspotOf(a));
        const int hidden = hotspot.bounds().height();
        driver->moveTo(hotspot.bounds().center());
        QApplication::processEvents();
        EXPECT_TRUE(hotspot.caption().trimmed().endsWith(QString::number(a.litros) + " L"))
            << hotspot.caption().toStdString();
        EXPECT_EQ(hotspot.bounds().height(), hidden) << hotspot.caption().toStdString();
        driver->moveOffComponents();
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogues, LanguageLayout,
                         testing::Values(Language{"es", "Inodoro", "Reiniciar"}, Language{"en", "Toilet", "Restart"},
                                         Language{"pt-BR", "Descarga", "Reiniciar"}));

} // namespace
