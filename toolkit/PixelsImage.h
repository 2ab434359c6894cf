#pragma once

#include "Pixels.h"

#include <QImage>

namespace toolkit {

// The pixels as a QImage that shares them, without a copy.
QImage toImage(const Pixels& pixels);

} // namespace toolkit
