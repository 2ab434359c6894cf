// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ComponentFactory.h"

#include "Button.h"
#include "Fonts.h"
#include "FormError.h"
#include "Image.h"
#include "Label.h"
#include "Shape.h"
#include "StoredPicture.h"
#include "SystemColors.h"

#include <QPushButton>
#include <QResource>

namespace toolkit {

namespace {

const QStringList kMouseEvents{"OnClick", "OnMouseEnter", "OnMouseLeave"};
const QStringList kButtonEvents{"OnClick"};

QColor colorOf(const Properties& p, const QString& name, const char* key)
{
    if (const std::optional<QColor> color = colorByName(name))
        return *color;
    p.fail(QString("has the unknown colour '%1' for '%2'").arg(name, key));
}

// The font style the component names, or the form's own font.
std::optional<FontStyle> styleOf(const Properties& p, const QMap<QString, FontStyle>& fonts)
{
    const QString name = p.text("font");
    if (name.isEmpty())
        return std::nullopt;
    if (!fonts.contains(name))
        p.fail(QString("names the font style '%1', which the form does not define").arg(name));
    return fonts.value(name);
}

// The stored picture value compiled into the program under :/pictures/.
// Resources are stored uncompressed, so the bytes are read in place.
StoredPicture embeddedPicture(const ComponentDescription& c, const QString& picture)
{
    const QResource resource(":/pictures/" + picture);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression) {
        throw FormError(QString("Component '%1' names the picture '%2', which is not embedded in the program "
                                "(uncompressed, under :/pictures/).")
                            .arg(c.name, picture).toStdString());
    }
    const QByteArrayView value(reinterpret_cast<const char*>(resource.data()), resource.size());
    return readStoredPicture(value, "component '" + c.name + "'");
}

std::unique_ptr<Component> makeLabel(Form& form, const ComponentDescription& c, const QMap<QString, FontStyle>& fonts)
{
    const Properties& p = c.properties;
    const FontStyle style = styleOf(p, fonts).value_or(FontStyle{"MessageFont", 0, "clBtnText"});
    auto label = std::make_unique<Label>(form, c.name, c.bounds().topLeft(), fontFor(style), measureFor(style),
                                         colorOf(p, style.color, "font color"));
    label->setCaption(p.text("caption"));
    // A label of words is read out as them; one of spaces is not there.
    const QString words = label->caption().trimmed();
    if (!words.isEmpty())
        label->setAccessibleInfo({AccessibleInfo::Role::Text, words, {}, words});
    return label;
}

std::unique_ptr<Component> makeImage(Form& form, const ComponentDescription& c)
{
    auto image = std::make_unique<Image>(form, c.name, c.bounds());
    image->setAccessibleInfo({AccessibleInfo::Role::Picture});
    // Pictures always keep their proportions here.
    c.properties.ignore({"proportional"});
    const QString picture = c.pictureResource();
    if (!picture.isEmpty())
        image->setPicture(embeddedPicture(c, picture), picture);
    return image;
}

std::unique_ptr<Component> makeShape(Form& form, const ComponentDescription& c)
{
    const Properties& p = c.properties;
    return std::make_unique<Shape>(form, c.name, c.bounds(), colorOf(p, p.text("brushColor", "clWhite"), "brushColor"),
                                   colorOf(p, p.text("penColor", "clBlack"), "penColor"));
}

std::unique_ptr<Component> makeButton(Form& form, const ComponentDescription& c, const QMap<QString, FontStyle>& fonts)
{
    const Properties& p = c.properties;
    const std::optional<FontStyle> style = styleOf(p, fonts);
    auto button = std::make_unique<Button>(form, c.name, c.bounds(), p.text("caption"),
                                           style ? fontFor(*style) : messageFont());
    button->widget().setProperty("tabOrder", p.integer("tabOrder", 0, 10000, -1));
    return button;
}

} // namespace

MadeComponent makeComponent(Form& form, const ComponentDescription& c, const QMap<QString, FontStyle>& fonts)
{
    const Properties& p = c.properties;
    MadeComponent made;
    if (c.kind == "TLabel")
        made.component = makeLabel(form, c, fonts);
    else if (c.kind == "TImage")
        made.component = makeImage(form, c);
    else if (c.kind == "TShape")
        made.component = makeShape(form, c);
    else if (c.kind == "TButton")
        made.component = makeButton(form, c, fonts);
    else
        p.fail(QString("has the unknown kind '%1'").arg(c.kind));
    made.events = p.events(made.component->isWindowed() ? kButtonEvents : kMouseEvents);
    p.finish();
    return made;
}

} // namespace toolkit
