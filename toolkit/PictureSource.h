// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

namespace toolkit {

// Where a picture component finds its fitted copy made ahead of it, so that
// it need not decode the picture itself.
class PictureSource {
public:
    virtual ~PictureSource() = default;

    // The copy of an embedded picture fitted to `drawn` device pixels, handed
    // over once; nothing when none was made at that size (the component then
    // decodes it). A copy that failed to decode rethrows its error here.
    virtual std::optional<QImage> take(const QString& picture, QSize drawn) = 0;
};

} // namespace toolkit
