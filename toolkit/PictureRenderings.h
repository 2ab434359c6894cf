// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "StoredPicture.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <vector>

namespace toolkit {

// A picture together with the smaller renderings of the same artwork stored
// beside it (NAME@1x.EXT and NAME@2x.EXT for NAME.EXT, at one and two times
// the size it is drawn at on a 96-DPI screen), so that a copy is decoded
// from the least picture that holds all of its pixels. The picture itself is
// the one the fit rule measures; the smaller renderings only lend their
// pixels to a copy of the size that rule gives.
class PictureRenderings {
public:
    struct Rendering {
        StoredPicture picture;
        QSize size;
    };

    PictureRenderings() = default;
    // `picture`, embedded as `resourceName`, and the smaller renderings
    // embedded beside it, if any. FormError naming `owner` when a header is
    // bad or a rendering is not smaller than the picture itself.
    static PictureRenderings embedded(const StoredPicture& picture, const QString& resourceName, const QString& owner);

    bool isEmpty() const { return m_renderings.empty(); }
    // The picture's own size, which the fit rule measures.
    QSize size() const;
    // The smallest rendering at least `drawn` in both directions; the picture
    // itself when none is.
    const Rendering& forDrawn(QSize drawn) const;
    // The copy of `drawn` pixels, decoded from the rendering for that size:
    // straight into the copy when it is that size, else sampled.
    QImage decode(QSize drawn, const QString& owner) const;

    // Smallest first; the picture itself last.
    const std::vector<Rendering>& renderings() const { return m_renderings; }

private:
    std::vector<Rendering> m_renderings;
};

// The stored value embedded uncompressed under :/pictures/ by that name;
// empty when there is none.
QByteArrayView embeddedPictureValue(const QString& resourceName);

// Where the rendering of `resourceName` at `scale` times its 96-DPI drawn
// size is embedded: "fondo@2x.picture" for "fondo.picture".
QString renderingResourceName(const QString& resourceName, int scale);

} // namespace toolkit
