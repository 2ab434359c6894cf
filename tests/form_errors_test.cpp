// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Application.h"
#include "Form.h"
#include "FormError.h"
#include "TForm1.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A form whose description binds a handler it never registers.
class TBrokenHandler : public toolkit::Form {
public:
    TBrokenHandler() : Form("TBrokenHandler") {}
};

// A form class that has no description at all.
class TSinDescripcion : public toolkit::Form {
public:
    TSinDescripcion() : Form("TSinDescripcion") {}
};

// Turns a failed create() into its message, so that tests can search the text. An empty string
// means the form was created; an exception of another type passes through and fails the test.
std::string creationError(toolkit::Form& form)
{
    try {
        form.create();
    } catch (const toolkit::FormError& error) {
        return error.what();
    }
    return {};
}

TEST(FormErrors, AHandlerThatDoesNotExistIsNamed)
{
    TBrokenHandler form;
    const std::string error = creationError(form);
    // The message is searched in two pieces, class with handler and event with component, so the
    // words between them may change freely.
    EXPECT_NE(error.find("TBrokenHandler has no handler lblUnoClick"), std::string::npos) << error;
    EXPECT_NE(error.find("OnClick of component 'lblUno'"), std::string::npos) << error;
}

TEST(FormErrors, AClassWithoutDescriptionIsNamed)
{
    TSinDescripcion form;
    const std::string error = creationError(form);
    EXPECT_NE(error.find("The window class TSinDescripcion cannot be created"), std::string::npos) << error;
}

TEST(FormErrors, WithoutTheRequirementAClassWithoutDescriptionIsEmpty)
{
    // The switch is static and so outlives this form: it is put back at the end, or later tests
    // would run without the requirement. The checks between are EXPECT, not ASSERT, because an
    // ASSERT that failed would return before the reset.
    toolkit::Form::setRequireDerivedFormResource(false);
    TSinDescripcion form;
    EXPECT_EQ(creationError(form), "");
    EXPECT_TRUE(form.components().empty());
    toolkit::Form::setRequireDerivedFormResource(true);
}

TEST(FormErrors, TheApplicationReportsAndShowsNoWindow)
{
    int argc = 0;
    toolkit::Application application(argc, nullptr);  // the running QApplication is reused
    TBrokenHandler* reference = nullptr;
    // Capture starts before createForm, which prints the error, and ends before the checks, so
    // that their own output is not swallowed.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(application.createForm(reference));
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(reference, nullptr);
    EXPECT_NE(printed.find("has no handler lblUnoClick"), std::string::npos) << printed;
    // After a failed createForm, run() hands back the failure code instead of waiting in an event
    // loop that no window could end.
    EXPECT_EQ(application.run(), toolkit::Application::kStartFailed);
    // The list holds hidden top-level widgets too, so each is asked whether it is visible rather
    // than the list being expected empty.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible()) << qPrintable(w->objectName());
}

TEST(Application, ClosingTheMainWindowEndsTheRunWithCodeZero)
{
    int argc = 0;
    toolkit::Application application(argc, nullptr);
    TForm1* window = nullptr;
    // ASSERT, because the timer's function below dereferences the window.
    ASSERT_TRUE(application.createForm(window));
    // Queued before run() and fired from inside its event loop, 50 ms later. The close is what
    // lets run() return; without it the test would hang. With the window as context, the call is
    // dropped if the window is destroyed first.
    QTimer::singleShot(50, window, [window] {
        EXPECT_TRUE(window->isVisible());
        window->close();
    });
    EXPECT_EQ(application.run(), 0);
}

TEST(FormErrors, ComponentsAreFoundByNameAndKind)
{
    TForm1 form;
    form.create();
    // The name exists here but the kind is wrong; next the kind is general but the name is
    // missing. The last line shows that asking by the base kind is enough.
    EXPECT_THROW(form.component<toolkit::Form>("lblDucha"), toolkit::FormError);
    EXPECT_THROW(form.component<toolkit::Component>("lblNoExiste"), toolkit::FormError);
    EXPECT_NO_THROW(form.component<toolkit::Component>("lblDucha"));
}

// The window's description without one component, as JSON.
QByteArray windowDescriptionWithout(const QString& component)
{
    QFile file(":/forms/TForm1.json");
    // An unreadable description comes back empty, which the caller asserts against before using
    // it.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QJsonObject form = QJsonDocument::fromJson(file.readAll()).object();
    QJsonArray components;
    for (const QJsonValue& c : form["components"].toArray()) {
        // A name that matches nothing removes nothing, and the description comes back whole.
        if (c.toObject()["name"].toString() != component)
            components.append(c);
    }
    // toArray() gave a copy, so the shortened list has to be stored back into the object.
    form["components"] = components;
    return QJsonDocument(form).toJson();
}

// A use of the table whose hotspot or total the description lacks stops the
// start with a sentence naming it.
TEST(FormErrors, AUseWhoseComponentIsMissingIsNamed)
{
    for (const char* missing : {"lblUsarAguaCocina", "lblCocinaCantidad", "lblUsarInodoro"}) {
        const QByteArray json = windowDescriptionWithout(missing);
        ASSERT_FALSE(json.isEmpty());
        // The name must be gone from the whole text, not just from the list: then an error that
        // quotes it cannot have taken it from the description.
        ASSERT_EQ(json.indexOf(missing), -1) << missing;
        TForm1 form;
        std::string error;
        try {
            form.create(json, "test.json");
        } catch (const toolkit::FormError& e) {
            error = e.what();
        }
        EXPECT_NE(error.find(std::string("needs the component '") + missing + "'"), std::string::npos)
            << missing << ": " << error;
    }
}

} // namespace
