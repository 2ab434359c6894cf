// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureFutures.h"

#include "FitRule.h"
#include "PictureRenderings.h"
#include "StartTimeline.h"

#include <algorithm>

namespace toolkit {

PictureFutures::PictureFutures(const FormDescription& description, qreal drawingRatio, Threading threading)
{
    for (const ComponentDescription& c : description.components) {
        const QString picture = c.pictureResource();
        if (picture.isEmpty())
            continue;
        const QString owner = "component '" + c.name + "'";
        try {
            const PictureRenderings renderings = PictureRenderings::embedded(
                readStoredPicture(embeddedPictureValue(picture), owner), picture, owner);
            const QSize size = renderings.size();
            const QSize box = c.bounds().size();
            // The very size the component asks for, or the copy is never taken.
            const FitSize fit = fitPictureAtRatio(size.width(), size.height(), box.width(), box.height(), drawingRatio);
            const QSize drawn(fit.width, fit.height);
            // Started in the order the form takes them, so that the first it
            // waits for is the first under way.
            m_copies.push_back({picture, drawn, decodeAhead(threading, [renderings, drawn, owner, picture] {
                                    QImage image = renderings.decode(drawn, owner);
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
