// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PicturePrefetch.h"

#include "ApplicationIcon.h"
#include "DescriptionReader.h"
#include "FitRule.h"
#include "PictureDecoder.h"
#include "StartTimeline.h"

#include <QResource>
#include <algorithm>
#include <utility>
#include <vector>

namespace toolkit {

namespace {

// A picture of the form, read from its description: where it is embedded
// and the box it is fitted into; its header is read once the environment is
// settled.
struct Planned {
    QString picture;
    QString owner;
    QSize box;
    StoredPicture stored;
    QSize size;
};

QByteArrayView resourceBytes(const QString& path)
{
    const QResource resource(path);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    return {reinterpret_cast<const char*>(resource.data()), resource.size()};
}

// The form's embedded description; nothing when it cannot be read, and the
// form reports why when it is built.
std::optional<FormDescription> descriptionOf(const QString& formClass)
{
    // Read through QResource, not QFile: the application object may not
    // exist yet, and the first thread to make a QObject would pass for the
    // main thread.
    const QString path = QString(":/forms/%1.json").arg(formClass);
    const QResource resource(path);
    if (!resource.isValid())
        return std::nullopt;
    try {
        return readDescription(resource.uncompressedData(), path);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::vector<Planned> picturesOf(const std::optional<FormDescription>& description)
{
    std::vector<Planned> pictures;
    if (!description)
        return pictures;
    for (const ComponentDescription& c : description->components) {
        const QString picture = c.pictureResource();
        if (!picture.isEmpty())
            pictures.push_back({picture, "component '" + c.name + "'", c.bounds().size(), {}, {}});
    }
    return pictures;
}

// Reads each picture's header, the largest first: the others are done by
// the time the form needs it. A header that cannot be read leaves the
// picture to the form, which reports it.
void readHeaders(std::vector<Planned>& pictures)
{
    std::erase_if(pictures, [](Planned& p) {
        try {
            p.stored = readStoredPicture(resourceBytes(":/pictures/" + p.picture), p.owner);
            p.size = pictureSize(p.stored, p.owner);
            return false;
        } catch (const std::exception&) {
            return true;
        }
    });
    std::sort(pictures.begin(), pictures.end(), [](const Planned& a, const Planned& b) {
        return qint64(a.size.width()) * a.size.height() > qint64(b.size.width()) * b.size.height();
    });
}

template <typename Decode>
auto decoded(const Decode& decode)
{
    struct {
        QImage image;
        std::exception_ptr error;
    } result;
    try {
        result.image = decode();
    } catch (...) {
        result.error = std::current_exception();
    }
    return result;
}

} // namespace

PicturePrefetch::PicturePrefetch(const QString& formClass, Icon icon)
    : m_withIcon(icon == Icon::Decoded)
    , m_formClass(formClass)
    , m_thread([this] {
        try {
            run();
        } catch (...) {
            giveUp(std::current_exception());
        }
    })
{
}

PicturePrefetch::~PicturePrefetch()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void PicturePrefetch::run()
{
    StartTimeline::mark("picture thread started");
    std::optional<FormDescription> description = descriptionOf(m_formClass);
    std::vector<Planned> pictures = picturesOf(description);
    StartTimeline::mark("picture thread: description read");
    std::unique_lock lock(m_mutex);
    m_description = std::move(description);
    m_described = true;
    m_changed.notify_all();
    if (m_withIcon)
        decodeIcon(lock);
    m_changed.wait(lock, [&] { return m_ratio || m_stopping; });
    if (m_stopping)
        return;
    const qreal ratio = *m_ratio;
    lock.unlock();
    readHeaders(pictures);
    lock.lock();
    std::vector<Key> keys;
    for (const Planned& p : pictures) {
        // The very size the component asks for, or the copy is never taken.
        const FitSize fit = fitPictureAtRatio(p.size.width(), p.size.height(), p.box.width(), p.box.height(), ratio);
        keys.push_back({p.picture, {fit.width, fit.height}});
        m_copies[keys.back()] = {};
    }
    m_planned = true;
    m_changed.notify_all();

    for (std::size_t i = 0; i < pictures.size() && !m_stopping; ++i) {
        lock.unlock();
        const Planned& p = pictures[i];
        const QSize drawn(keys[i].second.first, keys[i].second.second);
        auto [image, error] = decoded([&] { return decodeFitted(p.stored, drawn, p.owner); });
        StartTimeline::mark("picture thread: " + p.picture + " decoded");
        lock.lock();
        m_copies[keys[i]] = {true, std::move(image), error};
        m_changed.notify_all();
    }
}

// Decodes the icon with the lock released, and hands it over.
void PicturePrefetch::decodeIcon(std::unique_lock<std::mutex>& lock)
{
    lock.unlock();
    auto [image, error] = decoded(decodeApplicationIcon);
    StartTimeline::mark("picture thread: icon decoded");
    lock.lock();
    m_icon = Copy{true, std::move(image), error};
    m_changed.notify_all();
}

// Out of memory, say, before every copy was made: whoever waits for one gets
// the error and never waits for a copy that will not come.
void PicturePrefetch::giveUp(std::exception_ptr error)
{
    {
        std::lock_guard lock(m_mutex);
        m_described = true;
        m_planned = true;
        for (auto& [key, copy] : m_copies) {
            if (!copy.done)
                copy = Copy{true, {}, error};
        }
        if (!m_icon)
            m_icon = Copy{true, {}, error};
    }
    m_changed.notify_all();
}

void PicturePrefetch::setDevicePixelRatio(qreal ratio)
{
    {
        std::lock_guard lock(m_mutex);
        if (m_ratio)
            return;
        m_ratio = ratio;
    }
    m_changed.notify_all();
}

std::optional<FormDescription> PicturePrefetch::takeDescription(const QString& formClass)
{
    if (formClass != m_formClass)
        return std::nullopt;
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [&] { return m_described || m_stopping; });
    return std::exchange(m_description, std::nullopt);
}

std::optional<QRect> PicturePrefetch::designedWindow()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [&] { return m_described || m_stopping; });
    if (!m_description)
        return std::nullopt;
    return QRect(m_description->position, m_description->clientSize);
}

std::optional<QImage> PicturePrefetch::take(const QString& picture, QSize drawn)
{
    std::unique_lock lock(m_mutex);
    if (!m_ratio)
        return std::nullopt;
    m_changed.wait(lock, [&] { return m_planned || m_stopping; });
    const auto it = m_copies.find({picture, {drawn.width(), drawn.height()}});
    if (it == m_copies.end())
        return std::nullopt;
    m_changed.wait(lock, [&] { return it->second.done || m_stopping; });
    if (!it->second.done)
        return std::nullopt;
    Copy copy = std::move(it->second);
    m_copies.erase(it);
    lock.unlock();
    if (copy.error)
        std::rethrow_exception(copy.error);
    return std::move(copy.image);
}

QImage PicturePrefetch::takeApplicationIcon()
{
    std::unique_lock lock(m_mutex);
    if (!m_withIcon) {
        lock.unlock();
        return decodeApplicationIcon();
    }
    m_changed.wait(lock, [&] { return m_icon.has_value() || m_stopping; });
    if (!m_icon)
        return {};
    Copy icon = std::move(*m_icon);
    m_icon = Copy{true, {}, {}};  // taken: a second taker gets none
    lock.unlock();
    if (icon.error)
        std::rethrow_exception(icon.error);
    return std::move(icon.image);
}

int PicturePrefetch::untaken() const
{
    std::lock_guard lock(m_mutex);
    return static_cast<int>(m_copies.size());
}

} // namespace toolkit
