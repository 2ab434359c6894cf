// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Application.h"

#include <memory>

namespace toolkit {

// The one start-up of every program on the toolkit, in its one order: the
// application object (which settles the environment and starts decoding
// the main form's pictures), its settings, the windowing system, and the
// main form of class T, stored in `mainForm` as soon as it exists. The
// program runs the result; its renderer and its tests drive it. Nothing
// when the form cannot be built: the error has been reported.
template <typename T>
std::unique_ptr<Application> startApplication(int& argc, char** argv, T*& mainForm, StartOptions options = {})
{
    options.formClass = T::kClassName;
    auto application = std::make_unique<Application>(argc, argv, options);
    application->setRequireDerivedFormResource(true);
    application->setScaled(true);
    application->initialize();
    if (!application->createForm(mainForm))
        return nullptr;
    return application;
}

} // namespace toolkit
