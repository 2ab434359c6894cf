#pragma once

#include "FormDescription.h"

#include <QByteArray>

namespace toolkit {

// Turns a component description (JSON) into plain structs. Anything it does
// not know, or that is missing, ill-typed or out of range, ends in a FormError
// whose message names the component and the key. It checks only the
// description's own consistency; handler names are checked when binding.
FormDescription readDescription(const QByteArray& json, const QString& source);

} // namespace toolkit
