// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The main of the test programs that need a windowing system: Qt's offscreen
// platform unless another is asked for, set up exactly as the program is.
#include "TestApplication.h"
#include "TextosDelPrograma.h"

#include <gtest/gtest.h>

namespace {

toolkit::Application* g_application = nullptr;

} // namespace

toolkit::Application& testApplication()
{
    return *g_application;
}

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    toolkit::StartOptions options;
    options.translations = catalogosDelPrograma();
    options.userTexts = textosDelPrograma;
    options.defaultPlatform = "offscreen";
    toolkit::Application application(argc, argv, options);
    application.setRequireDerivedFormResource(true);
    application.setScaled(true);
    application.initialize();
    g_application = &application;
    return RUN_ALL_TESTS();
}
