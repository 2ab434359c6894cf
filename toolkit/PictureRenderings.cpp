// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureRenderings.h"

#include "FormError.h"
#include "PictureDecoder.h"

#include <QResource>
#include <algorithm>

namespace toolkit {

namespace {

// The scales below the picture itself that may be stored beside it.
constexpr int kSmallerScales[] = {1, 2};

} // namespace

// The view points into the resource's own bytes; nothing is copied. embedded() takes an empty one
// to mean that no rendering is stored at that scale.
QByteArrayView embeddedPictureValue(const QString& resourceName)
{
    const QResource resource(":/pictures/" + resourceName);
    // data() gives the bytes as stored, so a compressed resource would yield bytes that are not
    // the picture's.
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    // A resource's size is 64-bit everywhere, a view's only where pointers are.
    return {reinterpret_cast<const char*>(resource.data()), static_cast<qsizetype>(resource.size())};
}

QString renderingResourceName(const QString& resourceName, int scale)
{
    const qsizetype dot = resourceName.lastIndexOf('.');
    const qsizetype at = dot < 0 ? resourceName.size() : dot;
    return QString(resourceName).insert(at, QString("@%1x").arg(scale));
}

PictureRenderings PictureRenderings::embedded(const StoredPicture& picture, const QString& resourceName,
                                              const QString& owner)
{
    PictureRenderings result;
    const QSize own = pictureSize(picture, owner);
    for (const int scale : kSmallerScales) {
        const QString name = renderingResourceName(resourceName, scale);
        const QByteArrayView value = embeddedPictureValue(name);
        if (value.isEmpty())
            continue;
        const StoredPicture smaller = readStoredPicture(value, owner);
        const QSize size = pictureSize(smaller, owner);
        // One larger side is enough to refuse: beside a picture of 400 x 300, 200 x 301 throws,
        // while an equal 400 x 300 passes.
        if (size.width() > own.width() || size.height() > own.height()) {
            throw FormError(QString("The picture %1 of %2 is %3 x %4 pixels, larger than the picture it renders "
                                    "again (%5 x %6).")
                                .arg(name, owner)
                                .arg(size.width())
                                .arg(size.height())
                                .arg(own.width())
                                .arg(own.height())
                                .toStdString());
        }
        result.m_renderings.push_back({smaller, size});
    }
    // Added after the others so that the stable sort keeps it behind a rendering of equal area. No
    // rendering has a larger area, so it ends up last, where size() and forDrawn() look for it.
    result.m_renderings.push_back({picture, own});
    // The same artwork at every size: the smallest area holds the fewest pixels.
    std::stable_sort(result.m_renderings.begin(), result.m_renderings.end(), [](const Rendering& a, const Rendering& b) {
        return qint64(a.size.width()) * a.size.height() < qint64(b.size.width()) * b.size.height();
    });
    return result;
}

QSize PictureRenderings::size() const
{
    return m_renderings.empty() ? QSize() : m_renderings.back().size;
}

// Needs at least one rendering, since back() of an empty vector is undefined. The reference lives
// no longer than this object. With 100 x 50, 200 x 100 and 800 x 400 stored, 150 x 60 takes the
// second and 900 x 450 the last.
const PictureRenderings::Rendering& PictureRenderings::forDrawn(QSize drawn) const
{
    const auto covering = std::find_if(m_renderings.begin(), m_renderings.end(), [drawn](const Rendering& r) {
        return r.size.width() >= drawn.width() && r.size.height() >= drawn.height();
    });
    return covering == m_renderings.end() ? m_renderings.back() : *covering;
}

QImage PictureRenderings::decode(QSize drawn, const QString& owner) const
{
    // Keeps forDrawn() from being called on an empty set; the caller gets a null image.
    if (m_renderings.empty())
        return {};
    return decodeFitted(forDrawn(drawn).picture, drawn, owner);
}

} // namespace toolkit
