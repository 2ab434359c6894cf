// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoxWait.h"
#include "ModalBox.h"
#include "ShowMessage.h"
#include "TextosDelPrograma.h"
#include "Translations.h"
#include "UserLanguages.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Runs `inspect` on the box once it is up inside ShowMessage's own loop.
void whileShown(std::function<void(QMessageBox&)> inspect)
{
    QTimer::singleShot(0, [inspect] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr) << "no modal box is up";
        inspect(*box);
    });
}

TEST(ShowMessage, IsAModalBoxWithOneDefaultOkAndNoIcon)
{
    QWidget owner;
    owner.show();
    toolkit::setMessageOwner(&owner);
    bool seen = false;
    whileShown([&](QMessageBox& box) {
        seen = true;
        EXPECT_EQ(box.parentWidget(), &owner);
        EXPECT_EQ(box.windowTitle(), QCoreApplication::applicationName());
        EXPECT_EQ(box.text(), "No hay agua suficiente");
        EXPECT_EQ(box.icon(), QMessageBox::NoIcon);
        EXPECT_EQ(box.buttons().size(), 1);
        EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::Ok));
        EXPECT_TRUE(box.button(QMessageBox::Ok)->icon().isNull());
        EXPECT_TRUE(box.isModal());
        const QRect screen = box.screen()->availableGeometry();
        EXPECT_LE(std::abs(box.frameGeometry().center().x() - screen.center().x()), 1);
        EXPECT_LE(std::abs(box.frameGeometry().center().y() - screen.center().y()), 1);
        QTest::keyClick(&box, Qt::Key_Return);
    });
    toolkit::ShowMessage("No hay agua suficiente");
    ASSERT_TRUE(waitForBoxesToClose());
    toolkit::setMessageOwner(nullptr);
    EXPECT_TRUE(seen);
}

TEST(ShowMessage, EscapeDismissesIt)
{
    bool seen = false;
    whileShown([&](QMessageBox& box) {
        seen = true;
        QTest::keyClick(&box, Qt::Key_Escape);
    });
    toolkit::ShowMessage("texto");
    ASSERT_TRUE(waitForBoxesToClose());
    EXPECT_TRUE(seen);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The visible message boxes, oldest first.
QStringList openTexts()
{
    QStringList texts;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
            texts << box->text();
    return texts;
}

TEST(ShowMessage, ReturnsWithTheBoxOpenAndModal)
{
    toolkit::ShowMessage("abierta");
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr) << "the box was closed before ShowMessage returned";
    EXPECT_EQ(box->text(), "abierta");
    EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
    QTest::keyClick(box, Qt::Key_Return);
    ASSERT_TRUE(waitForBoxesToClose());
}

// Boxes never stack: one asked for while another is open opens after it,
// in the order they were asked for.
TEST(ShowMessage, ABoxAskedForWhileOneIsOpenFollowsIt)
{
    toolkit::ShowMessage("uno");
    toolkit::ShowMessage("dos");
    toolkit::ShowMessage("tres");
    for (const char* text : {"uno", "dos", "tres"}) {
        QApplication::processEvents();
        ASSERT_EQ(openTexts(), QStringList{text});
        QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Return);
    }
    ASSERT_TRUE(waitForBoxesToClose());
    EXPECT_EQ(openTexts(), QStringList{});
}

// A program that cannot start shows its error box, with its event loop
// running, and ends with its status once the box is dismissed.
TEST(StartFailureBox, TheProgramEndsWithItsStatusWhenTheBoxIsDismissed)
{
    QStringList seen;
    QTimer::singleShot(20, [&] {
        seen = openTexts();
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->button(QMessageBox::Ok)->click();
    });
    const int status = toolkit::endAfterModalBox(
        new QMessageBox(QMessageBox::Critical, "gotario", "no arranca", QMessageBox::Ok), 7);
    EXPECT_EQ(seen, QStringList{"no arranca"});
    EXPECT_EQ(status, 7);
    EXPECT_EQ(openTexts(), QStringList{});
}

TEST(ShowMessage, ThePresenterTakesTheTextInstead)
{
    QString shown;
    toolkit::setMessagePresenter([&](const QString& text) { shown = text; });
    toolkit::ShowMessage("hola");
    toolkit::setMessagePresenter({});
    EXPECT_EQ(shown, "hola");
}

// The box's one button in the language the user's languages choose:
// Spanish, the program's own, for every language without a catalogue.
struct ButtonLanguage {
    const char* languages;  // the user's, most wanted first
    const char* ok;
};

void PrintTo(const ButtonLanguage& language, std::ostream* out)
{
    *out << '"' << language.languages << '"';
}

class ShowMessageIn : public testing::TestWithParam<ButtonLanguage> {
protected:
    void TearDown() override { toolkit::installTranslations(toolkit::userLanguages(), catalogosDelPrograma()); }
};

TEST_P(ShowMessageIn, TheButtonSpeaksTheLanguageChosen)
{
    toolkit::installTranslations(QString(GetParam().languages).split(u' '), catalogosDelPrograma());
    QString ok;
    whileShown([&](QMessageBox& box) {
        ok = box.button(QMessageBox::Ok)->text();
        QTest::keyClick(&box, Qt::Key_Return);
    });
    toolkit::ShowMessage("No hay agua suficiente");
    ASSERT_TRUE(waitForBoxesToClose());
    EXPECT_EQ(ok, QString::fromUtf8(GetParam().ok)) << GetParam().languages;
}

INSTANTIATE_TEST_SUITE_P(Languages, ShowMessageIn,
                         testing::Values(ButtonLanguage{"es-AR es", "Aceptar"}, ButtonLanguage{"es", "Aceptar"},
                                         ButtonLanguage{"de-DE de", "Aceptar"}, ButtonLanguage{"C", "Aceptar"},
                                         ButtonLanguage{"fr-FR fr es-ES es", "Aceptar"},
                                         ButtonLanguage{"en-US en", "OK"}, ButtonLanguage{"pt-BR pt", "OK"},
                                         ButtonLanguage{"pt-PT pt en-GB en", "OK"}));

// Started under a locale, as the program is: the box's button as that
// locale's language says it (the tests run under LANG set by the build).
TEST(ShowMessage, TheButtonSpeaksTheSystemsLanguage)
{
    const QByteArray expected = qgetenv("EXPECTED_OK_BUTTON");
    if (expected.isEmpty())
        GTEST_SKIP() << "run with EXPECTED_OK_BUTTON and a locale in the environment";
    QString ok;
    whileShown([&](QMessageBox& box) {
        ok = box.button(QMessageBox::Ok)->text();
        QTest::keyClick(&box, Qt::Key_Return);
    });
    toolkit::ShowMessage("No hay agua suficiente");
    ASSERT_TRUE(waitForBoxesToClose());
    EXPECT_EQ(ok, QString::fromUtf8(expected));
}

} // namespace
