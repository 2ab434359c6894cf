// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DescriptionReader.h"

#include "ComponentKind.h"
#include "FormError.h"

#include <QJsonDocument>

namespace toolkit {

namespace {

// Reads a form's JSON in order: the form's own keys, its font styles, then its components. The
// form and each font style are closed with finish() once their known keys are taken. A component's
// Properties stays open, with only name and kind read; makeComponent finishes it after the kind
// has read the rest. The limit of 100000 keeps a sum such as left plus width within 200000, well
// inside an int.
constexpr int kMaxCoordinate = 100000;

[[noreturn]] void fail(const QString& source, const QString& what)
{
    throw FormError(QString("The component description %1 %2.").arg(source, what).toStdString());
}

FontStyle readFont(const Properties& p)
{
    FontStyle font;
    font.name = p.requiredText("name");
    // 0, also the default, is no size of its own: fontFor then takes 12 pixels, while -24 and 24
    // both give 24.
    font.height = p.integer("height", -1000, 1000, 0);
    font.color = p.text("color", font.color);
    // The character set, pitch and rendering quality of the platform the
    // layout was drawn on: this one measures and draws every face alike.
    p.ignore({"charset", "pitch", "quality"});
    p.finish();
    return font;
}

} // namespace

// Reads the keys at each call; readDescription does not, so a missing or out-of-range edge fails
// only here.
QRect ComponentDescription::bounds() const
{
    return QRect(properties.requiredInteger("left", -kMaxCoordinate, kMaxCoordinate),
                 properties.requiredInteger("top", -kMaxCoordinate, kMaxCoordinate),
                 properties.requiredInteger("width", 0, kMaxCoordinate),
                 properties.requiredInteger("height", 0, kMaxCoordinate));
}

QString ComponentDescription::pictureResource() const
{
    // An unknown kind gives an empty string here, not an error; makeComponent is where it fails.
    const ComponentKind* known = findComponentKind(kind);
    return known && known->pictureKey ? properties.text(known->pictureKey) : QString();
}

FormDescription readDescription(const QByteArray& json, const QString& source)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        fail(source, QString("is not valid JSON at offset %1: %2").arg(parseError.offset).arg(parseError.errorString()));
    if (!document.isObject())
        fail(source, "as a whole is not an object");

    const Properties p(document.object(), "form", source);
    FormDescription form;
    form.className = p.requiredText("class");
    form.name = p.requiredText("name");
    form.caption = p.text("caption");
    form.position = {p.requiredInteger("left", -kMaxCoordinate, kMaxCoordinate),
                     p.requiredInteger("top", -kMaxCoordinate, kMaxCoordinate)};
    form.clientSize = {p.requiredInteger("clientWidth", 1, kMaxCoordinate),
                       p.requiredInteger("clientHeight", 1, kMaxCoordinate)};
    form.events = p.events({"OnCreate"});
    const Properties fonts = p.object("fonts");
    const QJsonArray components = p.requiredArray("components");
    p.finish();

    for (const QString& style : fonts.keys())
        form.fonts.insert(style, readFont(fonts.object(style, QString("font style '%1'").arg(style))));

    // Seeded with the form's name, so a component cannot share that either.
    QSet<QString> names{form.name};
    for (qsizetype i = 0; i < components.size(); ++i) {
        const QString where = QString("component %1").arg(i + 1);
        if (!components[i].isObject())
            Properties({}, where, source).fail("is not an object");
        ComponentDescription c;
        // The name is read under a place such as "component 1", as none is known yet; the
        // Properties kept is built anew so that later errors give the name.
        c.name = Properties(components[i].toObject(), where, source).requiredText("name");
        c.properties = Properties(components[i].toObject(), QString("component '%1'").arg(c.name), source);
        // The new Properties has not seen the name read, so it is accounted for here, before
        // makeComponent calls finish().
        c.properties.ignore({"name"});
        c.kind = c.properties.requiredText("kind");
        if (names.contains(c.name))
            c.properties.fail("is named twice");
        names.insert(c.name);
        form.components.push_back(std::move(c));
    }
    return form;
}

} // namespace toolkit
