// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureFutures.h"

#include "FitRule.h"
#include "PictureDecoder.h"
#include "StartTimeline.h"

#include <QResource>
#include <algorithm>

namespace toolkit {

namespace {

// The embedded bytes of a picture, read in place; empty when it is not
// embedded uncompressed, which its component reports.
QByteArrayView embeddedBytes(const QString& picture)
{
    const QResource resource(":/pictures/" + picture);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    // A resource's size is 64-bit everywhere, a view's only where pointers are.
    return {reinterpret_cast<const char*>(resource.data()), static_cast<qsizetype>(resource.size())};
}

} // namespace

PictureFutures::PictureFutures(const FormDescription& description, qreal drawingRatio, Threading threading)
{
    for (const ComponentDescription& c : description.components) {
        const QString picture = c.pictureResource();
        if (picture.isEmpty())
            continue;
        const QString owner = "component '" + c.name + "'";
        try {
            const StoredPicture stored = readStoredPicture(embeddedBytes(picture), owner);
            const QSize size = pictureSize(stored, owner);
            const QSize box = c.bounds().size();
            // The very size the component asks for, or the copy is never taken.
            const FitSize fit = fitPictureAtRatio(size.width(), size.height(), box.width(), box.height(), drawingRatio);
            const QSize drawn(fit.width, fit.height);
            m_copies.push_back({picture, drawn, decodeAhead(threading, [stored, drawn, owner, picture] {
                                    QImage image = decodeFitted(stored, drawn, owner);
                                    StartTimeline::mark(picture + " decoded");
                                    return image;
                                })});
        } catch (const std::exception&) {
            // Its component reads the same header and says what is wrong with it.
        }
    }
}

// A future of std::async waits in its destructor for the decode it runs.
PictureFutures::~PictureFutures() = default;

std::optional<QImage> PictureFutures::take(const QString& picture, QSize drawn)
{
    const auto it = std::find_if(m_copies.begin(), m_copies.end(), [&](const Copy& copy) {
        return copy.picture == picture && copy.drawn == drawn && copy.image.valid();
    });
    if (it == m_copies.end())
        return std::nullopt;
    return it->image.get();
}

int PictureFutures::untaken() const
{
    return static_cast<int>(
        std::count_if(m_copies.begin(), m_copies.end(), [](const Copy& copy) { return copy.image.valid(); }));
}

} // namespace toolkit
