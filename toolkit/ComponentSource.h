// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FormDescription.h"
#include "StoredPicture.h"

#include <QColor>
#include <QMap>
#include <optional>

namespace toolkit {

class Form;
class PictureSource;

// What a kind reads its component from: the form it joins, the component's
// description, the form's font styles, and where the copies of its pictures
// decoded ahead come from. The values are resolved here
// (colour names to colours, style names to styles, picture names to their
// embedded bytes), and every fault is a FormError naming the component.
class ComponentSource {
public:
    ComponentSource(Form& form, const ComponentDescription& description, const QMap<QString, FontStyle>& fonts,
                    PictureSource* pictures = nullptr);

    Form& form() const { return m_form; }
    const QString& name() const { return m_description.name; }
    const Properties& properties() const { return m_description.properties; }
    QRect bounds() const { return m_description.bounds(); }
    // The copies decoded ahead for the form; none: the component decodes its own.
    PictureSource* pictures() const { return m_pictures; }

    QString text(const QString& key, const QString& fallback = {}) const;
    // The caption in the user's language: translated, as a designer's form
    // is, in the context of the form's class.
    QString caption() const;
    // The system colour the key names, or `fallback` (a colour name) when the key is absent.
    QColor color(const QString& key, const QString& fallback) const;
    // A colour given by name, `what` naming its use in errors.
    QColor colorNamed(const QString& name, const QString& what) const;
    // The font style the component names, or none to take the form's own font.
    std::optional<FontStyle> fontStyle() const;
    // The picture compiled into the program under :/pictures/ by the name the key gives.
    StoredPicture embeddedPicture(const QString& resourceName) const;

private:
    Form& m_form;
    const ComponentDescription& m_description;
    const QMap<QString, FontStyle>& m_fonts;
    PictureSource* m_pictures;
};

} // namespace toolkit
