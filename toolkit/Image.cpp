#include "Image.h"

#include "FitRule.h"
#include "Form.h"

#include <QPainter>
#include <cmath>

namespace toolkit {

Image::Image(Form& form, QString name, QRect bounds)
    : Component(form, std::move(name), bounds)
{
}

void Image::setPicture(QImage picture)
{
    m_picture = std::move(picture);
    m_fitted = {};
    m_fittedRatio = 0;
    form().update(bounds());
}

const QImage& Image::fitted(qreal ratio) const
{
    if (ratio == m_fittedRatio)
        return m_fitted;
    const int boxWidth = static_cast<int>(std::lround(bounds().width() * ratio));
    const int boxHeight = static_cast<int>(std::lround(bounds().height() * ratio));
    const FitSize size = fitPicture(m_picture.width(), m_picture.height(), boxWidth, boxHeight);
    m_fitted = size.width > 0
        ? m_picture.scaled(size.width, size.height, Qt::IgnoreAspectRatio, Qt::FastTransformation)
        : QImage();
    m_fitted.setDevicePixelRatio(ratio);
    m_fittedRatio = ratio;
    return m_fitted;
}

void Image::paint(QPainter& painter) const
{
    const QImage& image = fitted(painter.device()->devicePixelRatioF());
    if (!image.isNull())
        painter.drawImage(bounds().topLeft(), image);
}

} // namespace toolkit
