#include "ComponentFactory.h"

#include "Button.h"
#include "Fonts.h"
#include "FormError.h"
#include "Image.h"
#include "Label.h"
#include "Shape.h"
#include "SystemColors.h"

#include <QPushButton>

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
    case ComponentKind::Image:
        return std::make_unique<Image>(form, c.name, c.bounds);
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
