// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ComponentSource.h"
#include "Translations.h"

#include "Form.h"
#include "FormError.h"
#include "SystemColors.h"

#include <QResource>

namespace toolkit {

// Turns the keys of one component's description into the values its kind is built from. Lookups go
// through text() to the description's Properties; colour and style names are then resolved, and
// one that resolves to nothing fails. The form, description and fonts are held by reference, so a
// source must not outlive them: makeComponent builds one for a single make call.
ComponentSource::ComponentSource(Form& form, const ComponentDescription& description,
                                 const QMap<QString, FontStyle>& fonts, PictureSource* pictures)
    : m_form(form), m_description(description), m_fonts(fonts), m_pictures(pictures)
{
}

QString ComponentSource::text(const QString& key, const QString& fallback) const
{
    return properties().text(key, fallback);
}

QString ComponentSource::caption() const
{
    return translatedCaption(m_form.className(), text("caption"));
}

QColor ComponentSource::color(const QString& key, const QString& fallback) const
{
    return colorNamed(text(key, fallback), key);
}

QColor ComponentSource::colorNamed(const QString& name, const QString& what) const
{
    if (const std::optional<QColor> color = colorByName(name))
        return *color;
    properties().fail(QString("has the unknown colour '%1' for '%2'").arg(name, what));
}

std::optional<FontStyle> ComponentSource::fontStyle() const
{
    const QString style = text("font");
    if (style.isEmpty())
        return std::nullopt;
    // Checked first, because value() on a name the map lacks would quietly return a default
    // FontStyle instead of an error.
    if (!m_fonts.contains(style))
        properties().fail(QString("names the font style '%1', which the form does not define").arg(style));
    return m_fonts.value(style);
}

// Resources are stored uncompressed, so the bytes are read in place.
StoredPicture ComponentSource::embeddedPicture(const QString& resourceName) const
{
    const QResource resource(":/pictures/" + resourceName);
    // data() hands out the stored bytes as they are, so a compressed resource would reach
    // readStoredPicture still packed; it is refused with the same message as a missing one.
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression) {
        throw FormError(QString("Component '%1' names the picture '%2', which is not embedded in the program "
                                "(uncompressed, under :/pictures/).")
                            .arg(name(), resourceName).toStdString());
    }
    const QByteArrayView value(reinterpret_cast<const char*>(resource.data()), resource.size());
    return readStoredPicture(value, "component '" + name() + "'");
}

} // namespace toolkit
