// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Component.h"
#include "PictureRenderings.h"
#include "StoredPicture.h"

#include <QImage>
#include <optional>

namespace toolkit {

class ComponentSource;
class PictureSource;

// A picture in a box: fitted by the fit rule into the box measured in device
// pixels, top-left, nearest-neighbour, painting nothing in the rest of its
// box. It holds only the fitted copy, taken from the picture source it was
// made with when that decoded it ahead, else made from the embedded bytes
// (from the smallest rendering stored that holds its pixels), and draws it
// one copy pixel to one device pixel, so a repaint is a copy; a new
// device-pixel ratio fits it anew.
class Image : public Component {
public:
    Image(Form& form, QString name, QRect bounds, PictureSource* pictures = nullptr);
    // Reads "picture", the embedded picture's resource name.
    static std::unique_ptr<Component> fromDescription(const ComponentSource& source);

    // Takes an embedded picture, known by its resource name, with the smaller
    // renderings stored beside it, and reads their sizes; FormError if a
    // header is bad.
    void setPicture(StoredPicture picture, QString resourceName);
    // The picture's own size, which the fit rule measures.
    QSize pictureSize() const { return m_pictureSize; }
    // The picture and its smaller renderings, the copies' sources.
    const PictureRenderings& renderings() const { return m_renderings; }

    // The drawn size in device pixels for a device-pixel ratio.
    QSize drawnSize(qreal devicePixelRatio) const;

    // The fitted copy for a device-pixel ratio, decoded when the ratio is new.
    // FormError when the picture does not decode.
    const QImage& fitted(qreal devicePixelRatio) const;

    bool holdsPicture() const override { return true; }
    void preparePicture(qreal devicePixelRatio) const override { fitted(devicePixelRatio); }
    void paint(QPainter& painter) const override;

private:
    // The copy decoded ahead for this size, if any.
    std::optional<QImage> copyDecodedAhead(QSize drawn) const;
    // Draws the copy with each of its pixels on one device pixel.
    void paintOneToOne(QPainter& painter, const QImage& image) const;

    PictureSource* m_pictures;
    PictureRenderings m_renderings;
    QString m_resourceName;
    QSize m_pictureSize;
    mutable QImage m_fitted;
    mutable qreal m_fittedRatio = 0;
};

} // namespace toolkit
