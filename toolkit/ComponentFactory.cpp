#include "ComponentFactory.h"

#include "Button.h"
#include "Fonts.h"
#include "FormError.h"
#include "Image.h"
#include "Label.h"
#include "Shape.h"
#include "SystemColors.h"

#include "StoredPicture.h"

#include <QPushButton>
#include <QResource>

namespace toolkit {

namespace {

QColor colorOf(const ComponentDescription& c, const QString& name, const char* key)
{
    if (const std::optional<QColor> color = colorByName(name))
        return *color;
    throw FormError(QString("The component description gives component '%1' the unknown colour '%2' "
                            "for '%3'.")
                        .arg(c.name, name, key).toStdString());
}

FontStyle styleOf(const ComponentDescription& c, const QMap<QString, FontStyle>& fonts)
{
    if (!c.font.isEmpty())
        return fonts.value(c.font);
    FontStyle system;
    system.name = "MessageFont";
    system.color = "clBtnText";
    return system;
}

// The stored picture value compiled into the program under :/pictures/.
// Resources are stored uncompressed, so the bytes are read in place.
StoredPicture embeddedPicture(const ComponentDescription& c)
{
    const QResource resource(":/pictures/" + c.picture);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression) {
        throw FormError(QString("Component '%1' names the picture '%2', which is not embedded in the program "
                                "(uncompressed, under :/pictures/).")
                            .arg(c.name, c.picture).toStdString());
    }
    const QByteArrayView value(reinterpret_cast<const char*>(resource.data()), resource.size());
    return readStoredPicture(value, "component '" + c.name + "'");
}

} // namespace

std::unique_ptr<Component> makeComponent(Form& form, const ComponentDescription& c,
                                         const QMap<QString, FontStyle>& fonts)
{
    switch (c.kind) {
    case ComponentKind::Label: {
        const FontStyle style = styleOf(c, fonts);
        auto label = std::make_unique<Label>(form, c.name, c.bounds.topLeft(), fontFor(style),
                                             colorOf(c, style.color, "font color"));
        label->setCaption(c.caption);
        return label;
    }
    case ComponentKind::Image: {
        auto image = std::make_unique<Image>(form, c.name, c.bounds);
        if (!c.picture.isEmpty())
            image->setPicture(embeddedPicture(c), c.picture);
        return image;
    }
    case ComponentKind::Shape:
        return std::make_unique<Shape>(form, c.name, c.bounds, colorOf(c, c.brushColor, "brushColor"),
                                       colorOf(c, c.penColor, "penColor"));
    case ComponentKind::Button: {
        const FontStyle style = styleOf(c, fonts);
        auto button = std::make_unique<Button>(form, c.name, c.bounds, c.caption,
                                               c.font.isEmpty() ? messageFont() : fontFor(style));
        button->widget().setProperty("tabOrder", c.tabOrder);
        return button;
    }
    }
    return nullptr;
}

} // namespace toolkit
