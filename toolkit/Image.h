#pragma once

#include "Component.h"

#include <QImage>

namespace toolkit {

// A picture in a box: fitted by the fit rule into the box measured in device
// pixels, top-left, nearest-neighbour, and painting nothing in the rest of
// its box. It keeps the fitted copy, so a repaint is a copy.
class Image : public Component {
public:
    Image(Form& form, QString name, QRect bounds);

    void setPicture(QImage picture);
    QSize pictureSize() const { return m_picture.size(); }

    // The fitted copy for a device-pixel ratio, made on first use.
    const QImage& fitted(qreal devicePixelRatio) const;

    void paint(QPainter& painter) const override;

private:
    QImage m_picture;
    mutable QImage m_fitted;
    mutable qreal m_fittedRatio = 0;
};

} // namespace toolkit
