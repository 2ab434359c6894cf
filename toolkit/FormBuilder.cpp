// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FormBuilder.h"

#include "ComponentFactory.h"
#include "DescriptionReader.h"
#include "Form.h"
#include "FormError.h"
#include "StartTimeline.h"

#include <QFile>
#include <QWidget>
#include <algorithm>

namespace toolkit {

namespace {

// Turns a description into bound components, stopping with a FormError at a wrong class or an
// unknown handler. readEmbedded or read supplies the description; build then checks its class,
// binds OnCreate, makes and binds the components in order, and sets the tab order once all their
// widgets exist. The handler table is held by reference, so it must outlive the builder and be
// filled before build. This flag is shared by all forms and consulted only when an embedded
// description cannot be opened.
bool g_requireDescription = true;

} // namespace

FormBuilder::FormBuilder(Form& form, const QHash<QString, Handler>& handlers, PictureSource* pictures)
    : m_form(form), m_handlers(handlers), m_pictures(pictures)
{
}

QString FormBuilder::embeddedPath(const QString& className)
{
    return embeddedDescriptionPath(className);
}

void FormBuilder::setRequireDescription(bool required)
{
    g_requireDescription = required;
}

std::optional<FormDescription> FormBuilder::readEmbedded(const QString& className)
{
    const QString path = embeddedPath(className);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (g_requireDescription) {
            throw FormError(QString("The window class %1 cannot be created: no component description "
                                    "for %1 is embedded in the program (looked for %2).")
                                .arg(className, path).toStdString());
        }
        return std::nullopt;
    }
    return read(file.readAll(), path);
}

FormDescription FormBuilder::read(const QByteArray& json, const QString& source)
{
    return readDescription(json, source);
}

FormBuilder::Built FormBuilder::build(const FormDescription& description, const QString& source) const
{
    if (description.className != m_form.className()) {
        throw FormError(QString("The component description %1 describes the class %2, not %3.")
                            .arg(source, description.className, m_form.className()).toStdString());
    }
    Built built;
    // An event the description does not mention yields an empty name here, which bind takes as
    // nothing to bind.
    bind(built.onCreate, description.events.value("OnCreate"), "OnCreate", "form '" + description.name + "'");
    for (const ComponentDescription& c : description.components) {
        auto [component, events] = makeComponent(m_form, c, description.fonts, m_pictures);
        const QString owner = "component '" + c.name + "'";
        bind(component->onClick, events.value("OnClick"), "OnClick", owner);
        bind(component->onMouseEnter, events.value("OnMouseEnter"), "OnMouseEnter", owner);
        bind(component->onMouseLeave, events.value("OnMouseLeave"), "OnMouseLeave", owner);
        // The list owns each component from here on, so a later throw destroys those already made
        // along with it.
        built.components.push_back(std::move(component));
    }
    setTabOrder(built.components);
    StartTimeline::mark("form: components made");
    return built;
}

void FormBuilder::bind(Handler& slot, const QString& handlerName, const QString& event, const QString& owner) const
{
    // The slot stays as it was, which for OnCreate means an empty handler that the form tests
    // before calling.
    if (handlerName.isEmpty())
        return;
    const auto it = m_handlers.constFind(handlerName);
    if (it == m_handlers.constEnd()) {
        throw FormError(QString("The window class %1 has no handler %2, which its description binds "
                                "to %3 of %4.")
                            .arg(m_form.className(), handlerName, event, owner).toStdString());
    }
    slot = *it;
}

void FormBuilder::setTabOrder(const std::vector<std::unique_ptr<Component>>& components)
{
    std::vector<std::pair<int, QWidget*>> order;
    for (const auto& c : components) {
        // Painted components have no widget and so no place in Qt's focus chain.
        if (c->takesFocus() && c->childWidget())
            order.emplace_back(c->tabOrder(), c->childWidget());
    }
    // Stability lets equal tab orders keep creation order: A, B, C with 2, 0, 2 become B, A, C.
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Qt links two widgets at a time, so the pairs must run front to back: B to A, then A to C.
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1].second, order[i].second);
    // The form is usually not shown yet; Qt remembers this choice, and showEvent then finds a
    // focus widget and leaves it.
    if (!order.empty())
        order.front().second->setFocus();
}

} // namespace toolkit
