// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Image.h"

#include "ComponentKind.h"
#include "ComponentSource.h"
#include "FitRule.h"
#include "Form.h"
#include "FormError.h"
#include "PictureDecoder.h"
#include "PictureSource.h"

#include <QPainter>
#include <cmath>

namespace toolkit {

Image::Image(Form& form, QString name, QRect bounds, PictureSource* pictures)
    : Component(form, std::move(name), bounds), m_pictures(pictures)
{
}

REGISTER_COMPONENT_KIND(Image, "TImage", .pictureKey = "picture")

std::unique_ptr<Component> Image::fromDescription(const ComponentSource& source)
{
    auto image = std::make_unique<Image>(source.form(), source.name(), source.bounds(), source.pictures());
    image->setAccessibleInfo(AccessibleInfo::picture());
    // Pictures always keep their proportions here.
    source.properties().ignore({"proportional"});
    const QString picture = source.text("picture");
    if (!picture.isEmpty())
        image->setPicture(source.embeddedPicture(picture), picture);
    return image;
}

void Image::setPicture(StoredPicture picture, QString resourceName)
{
    m_renderings = PictureRenderings::embedded(picture, resourceName, "component '" + name() + "'");
    m_resourceName = std::move(resourceName);
    m_pictureSize = m_renderings.size();
    m_fitted = {};
    m_fittedRatio = 0;
    form().updateLogical(bounds());
}

QSize Image::drawnSize(qreal ratio) const
{
    const FitSize size = fitPictureAtRatio(m_pictureSize.width(), m_pictureSize.height(), bounds().width(),
                                           bounds().height(), ratio);
    return {size.width, size.height};
}

std::optional<QImage> Image::copyDecodedAhead(QSize drawn) const
{
    return m_pictures ? m_pictures->take(m_resourceName, drawn) : std::nullopt;
}

const QImage& Image::fitted(qreal ratio) const
{
    if (ratio == m_fittedRatio)
        return m_fitted;
    const QSize drawn = drawnSize(ratio);
    if (m_renderings.isEmpty())
        m_fitted = QImage();
    else if (std::optional<QImage> ahead = copyDecodedAhead(drawn))
        m_fitted = std::move(*ahead);
    else
        m_fitted = m_renderings.decode(drawn, "component '" + name() + "'");
    m_fitted.setDevicePixelRatio(ratio);
    m_fittedRatio = ratio;
    return m_fitted;
}

void Image::paint(QPainter& painter) const
{
    try {
        const QImage& image = fitted(painter.device()->devicePixelRatioF() * form().zoom());
        if (image.isNull())
            return;
        // Zoomed beyond the picture's own pixels, the fit rule keeps it at
        // its size: it is then enlarged, nearest-neighbour, to its drawn
        // rectangle at 96 DPI zoomed with the rest of the window.
        const FitSize designed = fitPicture(m_pictureSize.width(), m_pictureSize.height(), bounds().width(),
                                            bounds().height());
        const QSizeF drawn = image.deviceIndependentSize();
        if (image.size() == m_pictureSize && (drawn.width() < designed.width - 1 || drawn.height() < designed.height - 1))
            painter.drawImage(QRectF(bounds().topLeft(), QSizeF(designed.width, designed.height)), image);
        else
            paintOneToOne(painter, image);
    } catch (const FormError&) {
        // It decoded when the form was built; should memory fail it now, the
        // box stays empty rather than ending the program mid-paint.
    }
}

void Image::paintOneToOne(QPainter& painter, const QImage& image) const
{
    // The copy is already at device size. Drawn through the painter's ratio,
    // a fractional one above all, Qt would resample it pixel by pixel; a
    // world transform that cancels the device-pixel ratio leaves a plain
    // translation, which Qt draws as a copy of rows. Its corner is where the
    // box's corner lands on the device, rounded to a whole pixel.
    const QPointF corner = painter.deviceTransform().map(QPointF(bounds().topLeft()));
    const qreal dpr = painter.device()->devicePixelRatioF();
    painter.save();
    painter.setWorldTransform(
        QTransform(1 / dpr, 0, 0, 1 / dpr, std::round(corner.x()) / dpr, std::round(corner.y()) / dpr));
    painter.drawImage(QRectF(QPointF(0, 0), QSizeF(image.size())), image, QRectF(image.rect()));
    painter.restore();
}

} // namespace toolkit
