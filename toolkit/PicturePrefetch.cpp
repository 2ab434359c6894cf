#include "PicturePrefetch.h"

#include "DescriptionReader.h"
#include "FitRule.h"
#include "FormError.h"
#include "PictureDecoder.h"
#include "Workers.h"

#include <QResource>
#include <future>
#include <map>
#include <mutex>
#include <vector>

namespace toolkit {

namespace {

constexpr int kIconSide = 256;

struct Key {
    QString picture;
    QSize drawn;
    bool operator<(const Key& other) const
    {
        if (picture != other.picture)
            return picture < other.picture;
        if (drawn.width() != other.drawn.width())
            return drawn.width() < other.drawn.width();
        return drawn.height() < other.drawn.height();
    }
};

struct Prefetch {
    std::mutex mutex;
    std::shared_future<void> planned;  // ready once `pictures` holds every job
    std::map<Key, std::shared_future<Pixels>> pictures;
    std::shared_future<Pixels> icon;
};

Prefetch& state()
{
    static Prefetch prefetch;
    return prefetch;
}

QByteArrayView resourceBytes(const QString& path)
{
    const QResource resource(path);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    return {reinterpret_cast<const char*>(resource.data()), resource.size()};
}

struct Job {
    Key key;
    QString owner;
    std::promise<Pixels> result;
};

void decode(Job& job)
{
    try {
        const StoredPicture picture = readStoredPicture(resourceBytes(":/pictures/" + job.key.picture), job.owner);
        // In one piece: the platform's start-up on the main thread needs a
        // processor of its own, and a second band would only compete with it.
        job.result.set_value(picture.format == StoredPicture::Format::Jpeg
                                 ? decodeJpegFitted(picture.file, job.key.drawn, job.owner, 1)
                                 : decodeFitted(picture, job.key.drawn, job.owner));
    } catch (...) {
        job.result.set_exception(std::current_exception());
    }
}

// Each 2 x 2 block of a straight-alpha picture as one pixel, colours weighted
// by their alpha so that transparent pixels lend no colour to the edge.
Pixels halved(const Pixels& picture)
{
    Pixels out(QSize(picture.width() / 2, picture.height() / 2), Pixels::Format::StraightAlpha);
    if (out.isNull())
        return out;
    for (int y = 0; y < out.height(); ++y) {
        const quint32* top = picture.row(2 * y);
        const quint32* bottom = picture.row(2 * y + 1);
        quint32* target = out.row(y);
        for (int x = 0; x < out.width(); ++x) {
            const quint32 block[] = {top[2 * x], top[2 * x + 1], bottom[2 * x], bottom[2 * x + 1]};
            quint32 a = 0, r = 0, g = 0, b = 0;
            for (quint32 p : block) {
                const quint32 alpha = p >> 24;
                a += alpha;
                r += ((p >> 16) & 0xFF) * alpha;
                g += ((p >> 8) & 0xFF) * alpha;
                b += (p & 0xFF) * alpha;
            }
            target[x] = a == 0 ? 0 : ((a / 4) << 24) | ((r / a) << 16) | ((g / a) << 8) | (b / a);
        }
    }
    return out;
}

Pixels decodeIcon()
{
    const QByteArrayView file = resourceBytes(":/icons/MAINICON.png");
    if (file.isEmpty())
        return {};
    // Sampled at twice the largest size first, then each 2 x 2 block averaged:
    // a smooth icon at a fraction of the cost of smoothing the whole stored
    // image, and without QPainter, which must not run beside the platform's
    // start-up.
    const QSize size = pngSize(file, "the application icon");
    const FitSize twice = fitPicture(size.width(), size.height(), 2 * kIconSide, 2 * kIconSide);
    return halved(decodePngFitted(file, QSize(twice.width, twice.height), "the application icon"));
}

// The pictures of a description, with their drawn sizes at a ratio; a
// description that cannot be read is left for the form to report.
std::vector<std::shared_ptr<Job>> jobsFor(const QString& formClass, qreal ratio)
{
    std::vector<std::shared_ptr<Job>> jobs;
    // Read through QResource, not QFile: this runs before the application
    // object exists, and the first thread to make a QObject would pass for
    // the main thread.
    const QString path = QString(":/forms/%1.json").arg(formClass);
    const QResource resource(path);
    if (!resource.isValid())
        return jobs;
    try {
        const FormDescription description = readDescription(resource.uncompressedData(), path);
        for (const ComponentDescription& c : description.components) {
            if (c.kind != ComponentKind::Image || c.picture.isEmpty())
                continue;
            const QString owner = "component '" + c.name + "'";
            const StoredPicture picture = readStoredPicture(resourceBytes(":/pictures/" + c.picture), owner);
            const QSize size = pictureSize(picture, owner);
            // The very size the component will ask for, or the copy is never taken.
            const FitSize fit = fitPictureAtRatio(size.width(), size.height(), c.bounds.width(), c.bounds.height(), ratio);
            auto job = std::make_shared<Job>();
            job->key = {c.picture, QSize(fit.width, fit.height)};
            job->owner = owner;
            jobs.push_back(std::move(job));
        }
    } catch (const FormError&) {
        jobs.clear();  // the form reports it when it is built
    }
    return jobs;
}

// Reads which pictures the form has, registers them, then decodes the
// largest itself. The others wait in the queue for the main thread, which
// decodes them when it comes to wait for the largest: a second worker would
// only compete with the platform's start-up.
void planAndDecode(const QString& formClass, qreal ratio, std::promise<void>& planned)
{
    std::vector<std::shared_ptr<Job>> jobs = jobsFor(formClass, ratio);
    std::sort(jobs.begin(), jobs.end(), [](const auto& a, const auto& b) {
        return qint64(a->key.drawn.width()) * a->key.drawn.height() > qint64(b->key.drawn.width()) * b->key.drawn.height();
    });
    std::vector<std::shared_ptr<Job>> rest(jobs.begin() + std::min<std::size_t>(1, jobs.size()), jobs.end());
    {
        Prefetch& p = state();
        std::lock_guard lock(p.mutex);
        for (const auto& job : jobs)
            p.pictures[job->key] = job->result.get_future().share();
        for (const auto& job : rest)
            post([job] { decode(*job); });
    }
    planned.set_value();
    if (!jobs.empty())
        decode(*jobs.front());
}

void waitForPlan()
{
    std::shared_future<void> planned;
    {
        Prefetch& p = state();
        std::lock_guard lock(p.mutex);
        planned = p.planned;
    }
    if (planned.valid())
        planned.wait();
}

} // namespace

qreal expectedDevicePixelRatio()
{
    bool ok = false;
    const qreal factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok && factor > 0 ? factor : 1.0;
}

void prefetchPictures(const QString& formClass, qreal ratio)
{
    // Even reading the description happens on the worker: the main thread
    // goes straight on to the platform's start-up.
    auto planned = std::make_shared<std::promise<void>>();
    // The state is made before the workers so that it outlives them: the end
    // of the process lets them finish first.
    Prefetch& p = state();
    {
        std::lock_guard lock(p.mutex);
        p.planned = planned->get_future().share();
    }
    // One worker, started now, before any library load could hold it up.
    startWorkers(1);
    post([formClass, ratio, planned] {
        try {
            planAndDecode(formClass, ratio, *planned);
        } catch (...) {
            // Out of memory, say: nothing is prefetched, and the form decodes
            // for itself; it must never wait for a plan that will not come.
            try {
                planned->set_value();
            } catch (const std::future_error&) {
            }
        }
    });
}

std::optional<Pixels> takePrefetched(const QString& picture, QSize drawn)
{
    waitForPlan();
    std::shared_future<Pixels> pending;
    {
        Prefetch& p = state();
        std::lock_guard lock(p.mutex);
        const auto it = p.pictures.find({picture, drawn});
        if (it == p.pictures.end())
            return std::nullopt;
        pending = it->second;
        p.pictures.erase(it);
    }
    // Rather than wait, this thread decodes the pictures still queued.
    while (pending.wait_for(std::chrono::seconds(0)) != std::future_status::ready && runQueuedTask()) {
    }
    return pending.get();  // rethrows a decoding error
}

void prefetchIcon()
{
    Prefetch& p = state();
    std::lock_guard lock(p.mutex);
    if (p.icon.valid())
        return;
    auto icon = std::make_shared<std::promise<Pixels>>();
    p.icon = icon->get_future().share();
    post([icon] {
        try {
            icon->set_value(decodeIcon());
        } catch (...) {
            icon->set_exception(std::current_exception());
        }
    });
}

bool prefetchedIconReady()
{
    Prefetch& p = state();
    std::lock_guard lock(p.mutex);
    return !p.icon.valid() || p.icon.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::optional<Pixels> takePrefetchedIcon()
{
    std::shared_future<Pixels> pending;
    {
        Prefetch& p = state();
        std::lock_guard lock(p.mutex);
        if (!p.icon.valid())
            return std::nullopt;
        pending = std::exchange(p.icon, {});
    }
    return pending.get();
}

void discardPrefetched()
{
    waitForPlan();
    // The workers themselves end when their last picture is done; the process
    // waits for them when it ends.
    Prefetch& p = state();
    std::lock_guard lock(p.mutex);
    p.pictures.clear();
}

} // namespace toolkit
