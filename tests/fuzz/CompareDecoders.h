// SPDX-FileCopyrightText: 2026 The Gotario developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ReferencePicture.h"

#include <QByteArrayView>
#include <QImage>

namespace fuzz {

// Stores `file` under `className` as a description would, decodes it with
// the toolkit at each of drawnSizes(), and checks every result against the
// library's own decode: both accept or both refuse, the toolkit's errors are
// FormErrors that name the picture, and an accepted picture is the reference
// sampled nearest-neighbour, pixel for pixel, in `format`. Any difference is
// a finding.
void compareWithReference(QByteArrayView className, QByteArrayView file, const ReferencePicture& reference,
                          QImage::Format format);

} // namespace fuzz
