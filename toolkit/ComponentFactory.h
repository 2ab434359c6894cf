// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Component.h"
#include "FormDescription.h"

#include <memory>

namespace toolkit {

class PictureSource;

// A component as its description makes it, and the handler names its events
// are bound to ("OnClick" -> "lblNameClick").
struct MadeComponent {
    std::unique_ptr<Component> component;
    QMap<QString, QString> events;
};

// Makes one component of its description's kind, which reads the keys it
// knows (colours and fonts resolved) and refuses any other. An unknown kind,
// key, colour or font style is a FormError naming the component. A picture
// component takes its copy from `pictures` when it has one.
MadeComponent makeComponent(Form& form, const ComponentDescription& description,
                            const QMap<QString, FontStyle>& fonts, PictureSource* pictures = nullptr);

} // namespace toolkit
