// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// An error that escapes an event handler stops at the handler: the standard
// error box says what went wrong, OK goes on, Abort ends the program.

#include "Application.h"
#include "BoxWait.h"
#include "Form.h"
#include "HandlerCall.h"
#include "Label.h"
#include "SceneDriver.h"
#include "TextosDelPrograma.h"
#include "Translations.h"
#include "UserLanguages.h"
#include "UserTexts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// A form whose one handler changes its label and then fails.
class TThrowing : public toolkit::Form {
public:
    TThrowing() : Form("TThrowing")
    {
        registerHandler("lblUnoClick", [this](toolkit::Sender&) {
            ++clicks;
            component<toolkit::Label>("lblUno").setCaption("cambiado");
            throw std::runtime_error("la prueba falla a propósito");
        });
        registerHandler("lblUnoLeave", [this](toolkit::Sender&) { ++leaves; });
    }
    int clicks = 0;
    int leaves = 0;
};

// Once the error box is up, checks its text and presses one of its buttons;
// `buttons` takes the texts of OK and Abort.
void pressInErrorBox(QMessageBox::StandardButton button, QString* text, QStringList* buttons = nullptr)
{
    QTimer::singleShot(20, [button, text, buttons] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            pressInErrorBox(button, text, buttons);  // not up yet
            return;
        }
        *text = box->text();
        if (buttons)
            *buttons = {box->button(QMessageBox::Ok)->text(), box->button(QMessageBox::Abort)->text()};
        box->button(button)->click();
    });
}

TEST(EscapedError, OkGoesOnWithWhatTheHandlerHadChanged)
{
    TThrowing form;
    form.create();
    form.show();
    SceneDriver driver(form);
    QString shown;
    pressInErrorBox(QMessageBox::Ok, &shown);
    testing::internal::CaptureStderr();
    driver.click({15, 15});
    EXPECT_TRUE(waitForBoxesToClose());
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(shown.startsWith(QString::fromUtf8("El programa encontró un error: la prueba falla a propósito")))
        << qPrintable(shown);
    EXPECT_NE(printed.find("an event handler failed"), std::string::npos) << printed;
    EXPECT_EQ(form.component<toolkit::Label>("lblUno").caption(), "cambiado");

    // The program goes on: the next click reaches the handler again.
    pressInErrorBox(QMessageBox::Ok, &shown);
    testing::internal::CaptureStderr();
    driver.click({15, 15});
    EXPECT_TRUE(waitForBoxesToClose());
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(form.clicks, 2);
}

// The error box ends as every modal box does: the form, unblocked, looks
// for the pointer, which left the label while the box was open.
TEST(EscapedError, APointerThatLeftWhileTheBoxWasOpenLeavesTheLabelWhenItCloses)
{
    TThrowing form;
    form.create();
    form.show();
    SceneDriver driver(form);
    QCursor::setPos(form.mapToGlobal(QPoint(15, 15)));
    QApplication::processEvents();
    QString shown;
    QTimer::singleShot(10, [&] {
        QCursor::setPos(form.mapToGlobal(QPoint(150, 80)));
        pressInErrorBox(QMessageBox::Ok, &shown);
    });
    testing::internal::CaptureStderr();
    driver.click({15, 15});
    EXPECT_TRUE(waitForBoxesToClose());
    testing::internal::GetCapturedStderr();
    QApplication::processEvents();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(form.leaves, 1);
}

// The sentence names the buttons the box shows: in Spanish for a Spanish
// locale and for one the program has no catalogue for.
struct ErrorBoxLanguage {
    const char* languages;  // the user's, most wanted first
    const char* ok;
    const char* abort;
    const char* sentenceEnd;
};

void PrintTo(const ErrorBoxLanguage& language, std::ostream* out)
{
    *out << '"' << language.languages << '"';
}

class EscapedErrorIn : public testing::TestWithParam<ErrorBoxLanguage> {
protected:
    void TearDown() override
    {
        toolkit::installTranslations(toolkit::userLanguages(), catalogosDelPrograma());
        toolkit::setUserTexts(textosDelPrograma());
    }
};

TEST_P(EscapedErrorIn, TheSentenceNamesTheButtonsTheBoxShows)
{
    toolkit::installTranslations(QString(GetParam().languages).split(u' '), catalogosDelPrograma());
    toolkit::setUserTexts(textosDelPrograma());
    TThrowing form;
    form.create();
    form.show();
    SceneDriver driver(form);
    QString shown;
    QStringList buttons;
    pressInErrorBox(QMessageBox::Ok, &shown, &buttons);
    testing::internal::CaptureStderr();
    driver.click({15, 15});
    EXPECT_TRUE(waitForBoxesToClose());
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(buttons, QStringList({QString::fromUtf8(GetParam().ok), QString::fromUtf8(GetParam().abort)}));
    EXPECT_TRUE(shown.endsWith(QString::fromUtf8(GetParam().sentenceEnd))) << qPrintable(shown);
}

constexpr const char* kSpanishEnd = "Pulse Aceptar para seguir usándolo o Anular para terminarlo.";
INSTANTIATE_TEST_SUITE_P(
    Languages, EscapedErrorIn,
    testing::Values(ErrorBoxLanguage{"es-ES es", "Aceptar", "Anular", kSpanishEnd},
                    ErrorBoxLanguage{"de-DE de", "Aceptar", "Anular", kSpanishEnd},
                    ErrorBoxLanguage{"C", "Aceptar", "Anular", kSpanishEnd},
                    ErrorBoxLanguage{"en-US en", "OK", "Abort", "Press OK to go on using it or Abort to end it."},
                    ErrorBoxLanguage{"pt-BR pt", "OK", "Anular",
                                     "Pressione OK para continuar usando-o ou Anular para encerrá-lo."}));

TEST(EscapedError, AbortEndsTheRunWithANonZeroStatus)
{
    int argc = 0;
    toolkit::Application application(argc, nullptr);  // the running QApplication is reused
    TThrowing* form = nullptr;
    ASSERT_TRUE(application.createForm(form));
    QString shown;
    SceneDriver driver(*form);
    QTimer::singleShot(20, form, [&] {
        pressInErrorBox(QMessageBox::Abort, &shown);
        driver.click({15, 15});
    });
    testing::internal::CaptureStderr();
    const int status = application.run();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(status, toolkit::kAbortedStatus);
    EXPECT_FALSE(shown.isEmpty());
}

} // namespace
