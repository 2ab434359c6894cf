// SPDX-FileCopyrightText: 2026 The Gotario developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "StoredPicture.h"

#include <QImage>
#include <QSize>
#include <QString>

namespace fuzz {

// The toolkit's fitted decode as an image: the one place in the harnesses
// that knows what toolkit::decodeFitted returns. Throws FormError.
QImage decodeFittedImage(const toolkit::StoredPicture& picture, QSize drawn, const QString& owner);

} // namespace fuzz
