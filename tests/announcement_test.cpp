// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is told at once, in whole sentences, when a use, a
// refusal or a restart changes the window, and when the window first opens.

#include "WindowComponents.h"
#include "WindowFixture.h"

#include "Actividades.h"
#include "AnnouncementAccessible.h"
#include "Button.h"
#include "TextoDecimal.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace {

// The window's use of that short name ("ducha"), from the program's own table.
const Actividad& useNamed(std::string_view clave)
{
    for (const Actividad& a : actividades()) {
        if (a.clave == clave)
            return a;
    }
    ADD_FAILURE() << "the table has no use " << clave;
    return actividades().front();
}

class AccessibilityAnnouncements : public WindowTest {
protected:
    void SetUp() override
    {
        toolkit::setAnnouncementPresenter([this](const QString& sentence) { said << sentence; });
        WindowTest::SetUp();
        // The window's first activation brings its opening sentence; it is
        // heard here, so that the tests hear only what they do.
        form->activateWindow();
        const bool heard = QTest::qWaitFor([this] { return !said.isEmpty(); }, 2000);
        EXPECT_TRUE(heard) << "the window's first activation told nothing";
        opening = said;
        said.clear();
    }

    void TearDown() override
    {
        toolkit::setAnnouncementPresenter({});
        WindowTest::TearDown();
    }

    void use(std::string_view clave)
    {
        WindowTest::use(TForm1::hotspotOf(useNamed(clave)));
        QApplication::processEvents();
    }

    QStringList opening;
    QStringList said;
};

TEST_F(AccessibilityAnnouncements, TheWindowOpensWithItsKeysOnceInTheOrderOfTheTable)
{
    QStringList keys;
    for (const Actividad& a : actividades())
        keys << QString::number(keys.size() + 1) + " " + fromView(a.nombre);
    EXPECT_EQ(opening, QStringList{"Sin mouse: las teclas del 1 al " + QString::number(keys.size()) +
                                   " usan el agua, en el orden de la tabla: " + keys.join(", ") +
                                   QString::fromUtf8(". La tecla I muestra la información.")});
    // Another window takes the focus, and the window gets it back.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QApplication::processEvents();
    EXPECT_TRUE(said.isEmpty()) << "told once, not at every activation: " << qPrintable(said.join(" | "));
}

struct UseCase {
    const char* clave;
    const char* sentence;
};

// Each accepted use tells its new total and the liters left, the singular
// included: 65 + 2 x 200 + 4 x 6 + 100 + 2 x 30 is 649 liters.
TEST_F(AccessibilityAnnouncements, AUseTellsItsTotalAndTheLitersLeft)
{
    const UseCase cases[] = {
        {"ducha", "Ducha: 65 litros. Quedan 585 litros."},
        {"ducha", "Ducha: 130 litros. Quedan 520 litros."},
        {"auto", "Auto: 200 litros. Quedan 320 litros."},
        {"auto", "Auto: 400 litros. Quedan 120 litros."},
        {"inodoro", "Inodoro: 6 litros. Quedan 114 litros."},
        {"inodoro", "Inodoro: 12 litros. Quedan 108 litros."},
        {"inodoro", "Inodoro: 18 litros. Quedan 102 litros."},
        {"inodoro", "Inodoro: 24 litros. Quedan 96 litros."},
        {"lavamanos", "Lavamanos: 30 litros. Quedan 66 litros."},
        {"cocina", "Cocina: 30 litros. Quedan 36 litros."},
        {"inodoro", "Inodoro: 30 litros. Quedan 30 litros."},
        {"lavamanos", "Lavamanos: 60 litros. Quedan 0 litros."},
    };
    for (const UseCase& c : cases) {
        said.clear();
        use(c.clave);
        EXPECT_EQ(said, QStringList{QString::fromUtf8(c.sentence)}) << c.clave;
    }
}

TEST_F(AccessibilityAnnouncements, OneLiterLeftIsTold)
{
    for (const char* clave : {"ducha", "auto", "auto", "inodoro", "inodoro", "inodoro", "inodoro", "arbol", "cocina"})
        use(clave);
    said.clear();
    use("lavamanos");
    EXPECT_EQ(said, QStringList{"Lavamanos: 30 litros. Queda 1 litro."});
}

// A refused use is told by its box alone: no sentence says a total grew.
TEST_F(AccessibilityAnnouncements, ARefusalIsToldByItsMessageAlone)
{
    for (int i = 0; i < 3; ++i)
        use("auto");
    said.clear();
    use("auto");
    EXPECT_EQ(messages, QStringList{TForm1::kSinAgua});
    EXPECT_TRUE(said.isEmpty()) << qPrintable(said.join(" | "));
    // The next use that fits is told as usual.
    use("inodoro");
    EXPECT_EQ(said, QStringList{"Inodoro: 6 litros. Quedan 44 litros."});
}

TEST_F(AccessibilityAnnouncements, ARestartTellsTheFullTankAndTheClearedTotals)
{
    const QString restarted = "Tanque lleno: quedan 650 litros. Todos los totales en 0 litros.";
    use("ducha");
    said.clear();
    QPushButton& restart = form->component<toolkit::Button>("btnReiniciar").widget();
    restart.click();
    EXPECT_EQ(said, QStringList{restarted});
    // By the keyboard, and on a full tank too.
    said.clear();
    form->activateWindow();
    restart.setFocus();
    QTest::keyClick(&restart, Qt::Key_Return);
    EXPECT_EQ(said, QStringList{restarted});
}

// The keys and a screen reader's own press use the water as a click does,
// and are told the same.
TEST_F(AccessibilityAnnouncements, AUseByItsKeyIsToldAsAClickIs)
{
    form->activateWindow();
    QWidget* focused = QApplication::focusWidget() ? QApplication::focusWidget() : form.get();
    QTest::keyClick(focused, Qt::Key_2);
    EXPECT_EQ(said, QStringList{"Ducha: 65 litros. Quedan 585 litros."});
}

} // namespace
