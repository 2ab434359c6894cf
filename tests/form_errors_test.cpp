// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Application.h"
#include "Form.h"
#include "FormError.h"
#include "TForm1.h"

#include <QApplication>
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
    testing::internal::CaptureStderr();
    EXPECT_FALSE(application.createForm(reference));
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(reference, nullptr);
    EXPECT_NE(printed.find("has no handler lblUnoClick"), std::string::npos) << printed;
    EXPECT_EQ(application.run(), toolkit::Application::kStartFailed);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible()) << qPrintable(w->objectName());
}

TEST(Application, ClosingTheMainWindowEndsTheRunWithCodeZero)
{
    int argc = 0;
    toolkit::Application application(argc, nullptr);
    TForm1* window = nullptr;
    ASSERT_TRUE(application.createForm(window));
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
    EXPECT_THROW(form.component<toolkit::Form>("lblDucha"), toolkit::FormError);
    EXPECT_THROW(form.component<toolkit::Component>("lblNoExiste"), toolkit::FormError);
    EXPECT_NO_THROW(form.component<toolkit::Component>("lblDucha"));
}

} // namespace
