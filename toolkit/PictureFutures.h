// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DecodeAhead.h"
#include "FormDescription.h"
#include "PictureSource.h"

#include <future>
#include <vector>

namespace toolkit {

// The pictures of a form, each decoded ahead as a future of its own straight
// into its fitted copy at the ratio the form draws at (device-pixel ratio
// times the window's zoom), from the smallest rendering stored that holds
// its pixels, in the order the form builds them, while the main thread
// builds the form. Made once the platform is up: libjpeg reads
// the environment, which the platform's start may still change. A picture
// whose header cannot be read is left to its component, which reports it.
// Its destructor waits for the decodes still running.
class PictureFutures : public PictureSource {
public:
    PictureFutures(const FormDescription& description, qreal drawingRatio,
                   Threading threading = kPlatformThreading);
    ~PictureFutures() override;
    PictureFutures(const PictureFutures&) = delete;
    PictureFutures& operator=(const PictureFutures&) = delete;

    // Waits for the copy when it is still being decoded; on the main thread,
    // decodes it now.
    std::optional<QImage> take(const QString& picture, QSize drawn) override;

    // How many copies were made and not taken: none, when the form drew
    // every picture at the size it was decoded for.
    int untaken() const;

private:
    struct Copy {
        QString picture;
        QSize drawn;
        std::future<QImage> image;  // no longer valid once taken
    };

    std::vector<Copy> m_copies;
};

} // namespace toolkit
