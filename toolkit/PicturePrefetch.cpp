// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PicturePrefetch.h"

#include "ApplicationIcon.h"
#include "DescriptionReader.h"
#include "FitRule.h"
#include "FormError.h"
#include "PictureDecoder.h"

#include <QResource>
#include <algorithm>
#include <condition_variable>
#include <exception>
#include <map>
#include <mutex>
#include <vector>

namespace toolkit {

namespace {

// One copy being made, or made.
struct Copy {
    bool done = false;
    QImage image;
    std::exception_ptr error;
};

using Key = std::pair<QString, std::pair<int, int>>;  // picture, drawn width and height

// What the prefetch thread and the main thread share, under one lock.
struct Shared {
    std::mutex mutex;
    std::condition_variable changed;
    bool running = false;    // a prefetch exists
    bool withIcon = false;   // and decodes the application icon
    bool stopping = false;   // its owner is going: decode nothing more
    std::optional<qreal> ratio;
    bool planned = false;    // `copies` holds every copy there will be
    std::map<Key, Copy> copies;
    std::optional<Copy> icon;
};

Shared& shared()
{
    static Shared state;
    return state;
}

Key keyOf(const QString& picture, QSize drawn)
{
    return {picture, {drawn.width(), drawn.height()}};
}

// A picture of the form, read from its description: where it is embedded
// and the box it is fitted into.
struct Planned {
    QString picture;
    QString owner;
    StoredPicture stored;
    QSize size;
    QSize box;
};

QByteArrayView resourceBytes(const QString& path)
{
    const QResource resource(path);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    return {reinterpret_cast<const char*>(resource.data()), resource.size()};
}

// The form's pictures; a description or picture header that cannot be read
// gives none, and the form reports it when it is built.
std::vector<Planned> picturesOf(const QString& formClass)
{
    // Read through QResource, not QFile: the application object may not
    // exist yet, and the first thread to make a QObject would pass for the
    // main thread.
    const QString path = QString(":/forms/%1.json").arg(formClass);
    const QResource resource(path);
    if (!resource.isValid())
        return {};
    std::vector<Planned> pictures;
    try {
        const FormDescription description = readDescription(resource.uncompressedData(), path);
        for (const ComponentDescription& c : description.components) {
            const QString picture = c.pictureResource();
            if (picture.isEmpty())
                continue;
            Planned p{picture, "component '" + c.name + "'", {}, {}, c.bounds().size()};
            p.stored = readStoredPicture(resourceBytes(":/pictures/" + picture), p.owner);
            p.size = pictureSize(p.stored, p.owner);
            pictures.push_back(std::move(p));
        }
    } catch (const std::exception&) {
        return {};
    }
    // The largest first: the others are done by the time the form needs it.
    std::sort(pictures.begin(), pictures.end(), [](const Planned& a, const Planned& b) {
        return qint64(a.size.width()) * a.size.height() > qint64(b.size.width()) * b.size.height();
    });
    return pictures;
}

Copy decoded(const std::function<QImage()>& decode)
{
    Copy copy;
    try {
        copy.image = decode();
    } catch (...) {
        copy.error = std::current_exception();
    }
    copy.done = true;
    return copy;
}

QImage takeCopy(Copy&& copy)
{
    if (copy.error)
        std::rethrow_exception(copy.error);
    return std::move(copy.image);
}

} // namespace

PicturePrefetch::PicturePrefetch(const QString& formClass, Icon icon)
{
    const bool withIcon = icon == Icon::Decoded;
    Shared& s = shared();
    {
        std::lock_guard lock(s.mutex);
        s.running = true;
        s.withIcon = withIcon;
        s.stopping = false;
        s.ratio.reset();
        s.planned = false;
    }
    m_thread = std::thread([this, formClass, withIcon] {
        try {
            run(formClass, withIcon);
        } catch (...) {
            giveUp(std::current_exception());
        }
    });
}

PicturePrefetch::~PicturePrefetch()
{
    Shared& s = shared();
    {
        std::lock_guard lock(s.mutex);
        s.stopping = true;
    }
    s.changed.notify_all();
    m_thread.join();
    std::lock_guard lock(s.mutex);
    s.running = false;
    s.copies.clear();
    s.icon.reset();
}

void PicturePrefetch::run(QString formClass, bool withIcon)
{
    Shared& s = shared();
    const std::vector<Planned> pictures = picturesOf(formClass);
    std::unique_lock lock(s.mutex);
    // The icon needs no screen: it is decoded while the screen is not known
    // yet, or else after the pictures, which the first frame waits for.
    const bool iconFirst = withIcon && !s.ratio;
    if (iconFirst)
        decodeIcon(lock);
    s.changed.wait(lock, [&] { return s.ratio || s.stopping; });
    if (s.stopping)
        return;
    const qreal ratio = *s.ratio;
    std::vector<Key> keys;
    for (const Planned& p : pictures) {
        // The very size the component asks for, or the copy is never taken.
        const FitSize fit = fitPictureAtRatio(p.size.width(), p.size.height(), p.box.width(), p.box.height(), ratio);
        keys.push_back(keyOf(p.picture, QSize(fit.width, fit.height)));
        s.copies[keys.back()] = {};
    }
    s.planned = true;
    s.changed.notify_all();

    for (std::size_t i = 0; i < pictures.size() && !s.stopping; ++i) {
        lock.unlock();
        const Planned& p = pictures[i];
        const QSize drawn(keys[i].second.first, keys[i].second.second);
        Copy copy = decoded([&] { return decodeFitted(p.stored, drawn, p.owner); });
        lock.lock();
        s.copies[keys[i]] = std::move(copy);
        s.changed.notify_all();
    }
    if (withIcon && !iconFirst && !s.stopping)
        decodeIcon(lock);
}

// Decodes the icon with the lock released, and hands it over.
void PicturePrefetch::decodeIcon(std::unique_lock<std::mutex>& lock)
{
    Shared& s = shared();
    lock.unlock();
    Copy icon = decoded(decodeApplicationIcon);
    lock.lock();
    s.icon = std::move(icon);
    s.changed.notify_all();
}

// Out of memory, say, before every copy was made: whoever waits for one gets
// the error and never waits for a copy that will not come.
void PicturePrefetch::giveUp(std::exception_ptr error)
{
    Shared& s = shared();
    {
        std::lock_guard lock(s.mutex);
        s.planned = true;
        for (auto& [key, copy] : s.copies) {
            if (!copy.done)
                copy = Copy{true, {}, error};
        }
        if (!s.icon)
            s.icon = Copy{true, {}, error};
    }
    s.changed.notify_all();
}

void PicturePrefetch::setDevicePixelRatio(qreal ratio)
{
    Shared& s = shared();
    {
        std::lock_guard lock(s.mutex);
        if (!s.running || s.ratio)
            return;
        s.ratio = ratio;
    }
    s.changed.notify_all();
}

std::optional<QImage> PicturePrefetch::take(const QString& picture, QSize drawn)
{
    Shared& s = shared();
    std::unique_lock lock(s.mutex);
    if (!s.running || !s.ratio)
        return std::nullopt;
    s.changed.wait(lock, [&] { return s.planned || s.stopping; });
    const auto it = s.copies.find(keyOf(picture, drawn));
    if (it == s.copies.end())
        return std::nullopt;
    s.changed.wait(lock, [&] { return it->second.done || s.stopping; });
    if (!it->second.done)
        return std::nullopt;
    Copy copy = std::move(it->second);
    s.copies.erase(it);
    lock.unlock();
    return takeCopy(std::move(copy));
}

QImage PicturePrefetch::takeApplicationIcon()
{
    Shared& s = shared();
    std::unique_lock lock(s.mutex);
    if (!s.running || !s.withIcon) {
        lock.unlock();
        return decodeApplicationIcon();
    }
    s.changed.wait(lock, [&] { return s.icon.has_value() || s.stopping; });
    if (!s.icon)
        return {};
    Copy icon = std::move(*s.icon);
    s.icon = Copy{true, {}, {}};  // taken: a second taker gets none
    lock.unlock();
    return takeCopy(std::move(icon));
}

int PicturePrefetch::untaken()
{
    Shared& s = shared();
    std::lock_guard lock(s.mutex);
    return static_cast<int>(s.copies.size());
}

} // namespace toolkit
