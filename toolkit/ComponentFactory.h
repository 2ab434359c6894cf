#pragma once

#include "Component.h"
#include "FormDescription.h"

#include <memory>

namespace toolkit {

// Makes one component as its description says, colours and fonts resolved.
// An unknown colour name is a FormError naming the component.
std::unique_ptr<Component> makeComponent(Form& form, const ComponentDescription& description,
                                         const QMap<QString, FontStyle>& fonts);

} // namespace toolkit
