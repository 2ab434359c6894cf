// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Component.h"
#include "FormDescription.h"
#include "Sender.h"

#include <QHash>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

namespace toolkit {

class Form;
class PictureSource;

// Turns a form's description into its components, as the model toolkits
// load their layout files outside the widget: it reads the description
// embedded for a class, makes each component through its kind, binds every
// event to the handler the description names, and sets the tab order. It
// shows, sizes and paints nothing. Every fault is a FormError naming the
// class and what in its description is wrong.
class FormBuilder {
public:
    // The form's components in creation order, their events bound, and the
    // handler of the form's own OnCreate.
    struct Built {
        std::vector<std::unique_ptr<Component>> components;
        Handler onCreate;
    };

    // Builds for `form`, binding by name to `handlers`; the picture
    // components take their copies from `pictures` where it has them.
    FormBuilder(Form& form, const QHash<QString, Handler>& handlers, PictureSource* pictures = nullptr);

    // Where the description of a class is embedded.
    static QString embeddedPath(const QString& className);
    // The description embedded for a class. Nothing when there is none and
    // none is required (setRequireDescription); FormError when it is
    // required, or cannot be read.
    static std::optional<FormDescription> readEmbedded(const QString& className);
    // The same from JSON; `source` names it in errors.
    static FormDescription read(const QByteArray& json, const QString& source);
    // Whether a class without an embedded description is an error.
    static void setRequireDescription(bool required);

    // The components of a description of the form's class; `source` names
    // it in errors.
    Built build(const FormDescription& description, const QString& source) const;

private:
    void bind(Handler& slot, const QString& handlerName, const QString& event, const QString& owner) const;
    static void setTabOrder(const std::vector<std::unique_ptr<Component>>& components);

    Form& m_form;
    const QHash<QString, Handler>& m_handlers;
    PictureSource* m_pictures;
};

} // namespace toolkit
