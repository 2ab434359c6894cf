// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FormDescription.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <condition_variable>
#include <exception>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace toolkit {

// Decodes a form's pictures on one thread of its own while the platform and
// the form start on the main thread. Made by the application object, right
// after the environment is settled, it reads the form's embedded
// description and decodes the application icon, which needs no screen. Once
// the platform is up and knows the screen's device-pixel ratio
// (setDevicePixelRatio), and so nothing changes the environment any more
// (libjpeg reads it), it reads the pictures' headers and decodes each
// picture straight into its fitted copy for that ratio, the largest first.
// Components take their copies instead of decoding; a copy of another size
// is never made, so nothing is decoded twice. The thread makes no QObject
// (the application object may not exist yet) and never paints. Its
// destructor waits for it.
class PicturePrefetch {
public:
    // With the icon or without it: a frame rendered for no screen never needs it.
    enum class Icon { Decoded, Left };
    explicit PicturePrefetch(const QString& formClass, Icon icon = Icon::Decoded);
    ~PicturePrefetch();
    PicturePrefetch(const PicturePrefetch&) = delete;
    PicturePrefetch& operator=(const PicturePrefetch&) = delete;

    // The ratio the window's pictures are drawn at; the decoding waits for
    // it. Given once: later calls change nothing.
    void setDevicePixelRatio(qreal ratio);

    // The form's description as the thread read it, waiting for it; nothing
    // when it could not be read (the form reads it again and reports why).
    // Taken once, by the form it was read for.
    std::optional<FormDescription> takeDescription(const QString& formClass);
    // Where the description places the window and how large its client is,
    // waiting for it; nothing when it could not be read.
    std::optional<QRect> designedWindow();

    // The fitted copy of an embedded picture at a drawn size, waiting for it
    // if it is still being decoded; nothing when the ratio was never given
    // or the copy was made for another size. A picture that failed to
    // decode rethrows its error here.
    std::optional<QImage> take(const QString& picture, QSize drawn);

    // The application icon, decoded here when the prefetch was made without it.
    QImage takeApplicationIcon();

    // How many copies were made and not taken: none, when the window drew
    // every picture at the size it was decoded for.
    int untaken() const;

private:
    // One copy being made, or made.
    struct Copy {
        bool done = false;
        QImage image;
        std::exception_ptr error;
    };
    using Key = std::pair<QString, std::pair<int, int>>;  // picture, drawn width and height

    void run();
    void decodeIcon(std::unique_lock<std::mutex>& lock);
    void giveUp(std::exception_ptr error);

    // Shared by the thread and its owner, under the lock.
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    const bool m_withIcon;
    bool m_stopping = false;  // the owner is going: decode nothing more
    const QString m_formClass;
    bool m_described = false;  // the description was read, or found unreadable
    std::optional<FormDescription> m_description;
    std::optional<qreal> m_ratio;
    bool m_planned = false;  // m_copies holds every copy there will be
    std::map<Key, Copy> m_copies;
    std::optional<Copy> m_icon;

    std::thread m_thread;  // last: it starts once everything above exists
};

} // namespace toolkit
