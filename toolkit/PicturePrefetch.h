// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>

namespace toolkit {

// Decodes a form's pictures on one thread of their own while the platform
// and the form start on the main thread. Made first thing in main(), it reads
// the form's embedded description; once the platform knows the screen's
// device-pixel ratio (setDevicePixelRatio), it decodes every picture straight
// into its fitted copy for that ratio, the largest first. The application
// icon, which needs no screen, is decoded while the ratio is not known yet,
// or after the pictures. Components take their copies
// instead of decoding; a copy of another size is never made, so nothing is
// decoded twice. The thread makes no QObject (the application object may not
// exist yet) and never paints. Its destructor waits for it.
class PicturePrefetch {
public:
    // With the icon or without it: a frame rendered for no screen never needs it.
    enum class Icon { Decoded, Left };
    explicit PicturePrefetch(const QString& formClass, Icon icon = Icon::Decoded);
    ~PicturePrefetch();
    PicturePrefetch(const PicturePrefetch&) = delete;
    PicturePrefetch& operator=(const PicturePrefetch&) = delete;

    // The ratio the window's pictures are drawn at; the decoding waits for it.
    static void setDevicePixelRatio(qreal ratio);

    // The fitted copy of an embedded picture at a drawn size, waiting for it
    // if it is still being decoded; nothing when no prefetch runs, the ratio
    // was never given, or the copy was made for another size. A picture that
    // failed to decode rethrows its error here.
    static std::optional<QImage> take(const QString& picture, QSize drawn);

    // The application icon, decoded by the prefetch when one runs with it,
    // here otherwise.
    static QImage takeApplicationIcon();

    // How many copies were made and not taken: none, when the window drew
    // every picture at the size it was decoded for.
    static int untaken();

private:
    void run(QString formClass, bool withIcon);
    static void decodeIcon(std::unique_lock<std::mutex>& lock);
    static void giveUp(std::exception_ptr error);

    std::thread m_thread;
};

} // namespace toolkit
