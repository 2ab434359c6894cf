#include "Image.h"

#include "FitRule.h"
#include "Form.h"
#include "FormError.h"
#include "PictureDecoder.h"

#include <QPainter>
#include <cmath>

namespace toolkit {

Image::Image(Form& form, QString name, QRect bounds)
    : Component(form, std::move(name), bounds)
{
}

void Image::setPicture(StoredPicture picture)
{
    m_pictureSize = toolkit::pictureSize(picture, "component '" + name() + "'");
    m_picture = picture;
    m_fitted = {};
    m_fittedRatio = 0;
    form().update(bounds());
}

QSize Image::drawnSize(qreal ratio) const
{
    const FitSize size = fitPicture(m_pictureSize.width(), m_pictureSize.height(),
                                    static_cast<int>(std::lround(bounds().width() * ratio)),
                                    static_cast<int>(std::lround(bounds().height() * ratio)));
    return {size.width, size.height};
}

const QImage& Image::fitted(qreal ratio) const
{
    if (ratio == m_fittedRatio)
        return m_fitted;
    m_fitted = m_picture.file.isEmpty() ? QImage()
                                        : decodeFitted(m_picture, drawnSize(ratio), "component '" + name() + "'");
    m_fitted.setDevicePixelRatio(ratio);
    m_fittedRatio = ratio;
    return m_fitted;
}

void Image::paint(QPainter& painter) const
{
    try {
        const QImage& image = fitted(painter.device()->devicePixelRatioF());
        if (!image.isNull())
            painter.drawImage(bounds().topLeft(), image);
    } catch (const FormError&) {
        // It decoded when the form was built; should memory fail it now, the
        // box stays empty rather than ending the program mid-paint.
    }
}

} // namespace toolkit
