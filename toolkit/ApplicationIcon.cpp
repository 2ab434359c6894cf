// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ApplicationIcon.h"

#include "FitRule.h"
#include "PictureDecoder.h"

#include <QResource>

namespace toolkit {

namespace {

constexpr int kIconSide = 256;

// Each 2 x 2 block of a straight-alpha picture as one pixel, colours weighted
// by their alpha so that transparent pixels lend no colour to the edge.
QImage halved(const QImage& picture)
{
    QImage out(picture.width() / 2, picture.height() / 2, QImage::Format_ARGB32);
    if (out.isNull())
        return out;
    for (int y = 0; y < out.height(); ++y) {
        const auto* top = reinterpret_cast<const QRgb*>(picture.constScanLine(2 * y));
        const auto* bottom = reinterpret_cast<const QRgb*>(picture.constScanLine(2 * y + 1));
        auto* target = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb block[] = {top[2 * x], top[2 * x + 1], bottom[2 * x], bottom[2 * x + 1]};
            quint32 a = 0, r = 0, g = 0, b = 0;
            for (QRgb p : block) {
                const quint32 alpha = qAlpha(p);
                a += alpha;
                r += quint32(qRed(p)) * alpha;
                g += quint32(qGreen(p)) * alpha;
                b += quint32(qBlue(p)) * alpha;
            }
            target[x] = a == 0 ? 0 : qRgba(int(r / a), int(g / a), int(b / a), int(a / 4));
        }
    }
    return out;
}

} // namespace

QImage decodeApplicationIcon()
{
    const QResource resource(":/icons/MAINICON.png");
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    const StoredPicture icon{StoredPicture::Format::Png,
                             QByteArrayView(reinterpret_cast<const char*>(resource.data()), resource.size())};
    const QString owner = "the application icon";
    // Sampled at twice the size first, then each 2 x 2 block averaged: a
    // smooth icon at a fraction of the cost of smoothing the whole stored
    // image, and without QPainter, which must not run beside the platform's
    // start-up.
    const QSize size = pictureSize(icon, owner);
    const FitSize twice = fitPicture(size.width(), size.height(), 2 * kIconSide, 2 * kIconSide);
    return halved(decodeFitted(icon, QSize(twice.width, twice.height), owner));
}

} // namespace toolkit
