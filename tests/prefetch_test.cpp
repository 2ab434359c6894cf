// The start-up prefetch, run as the program runs it: the window's own
// description and pictures, decoded on the worker while this thread goes on,
// and taken by the components that ask for their drawn sizes.

#include "FitRule.h"
#include "PictureDecoder.h"
#include "PicturePrefetch.h"
#include "StoredPicture.h"
#include "TForm1Class.h"
#include "Workers.h"

#include <QResource>
#include <atomic>
#include <stdexcept>
#include <thread>
#include <cstring>
#include <gtest/gtest.h>

namespace {

struct Box {
    const char* picture;
    int width;
    int height;
};

// The window's three pictures and their boxes, as its description has them.
const Box kBoxes[] = {{"imgFondo.picture", 1168, 576}, {"imgTanque.picture", 271, 276}, {"imgInformacion.picture", 48, 52}};

toolkit::StoredPicture stored(const char* name)
{
    const QResource resource(QString(":/pictures/") + name);
    return toolkit::readStoredPicture({reinterpret_cast<const char*>(resource.data()), resource.size()}, name);
}

QSize drawnSize(const Box& box, qreal ratio)
{
    const QSize size = toolkit::pictureSize(stored(box.picture), box.picture);
    const toolkit::FitSize fit = toolkit::fitPictureAtRatio(size.width(), size.height(), box.width, box.height, ratio);
    return {fit.width, fit.height};
}

bool samePixels(const toolkit::Pixels& a, const toolkit::Pixels& b)
{
    if (a.size() != b.size() || a.format() != b.format())
        return false;
    for (int y = 0; y < a.height(); ++y) {
        if (std::memcmp(a.row(y), b.row(y), static_cast<std::size_t>(a.width()) * 4) != 0)
            return false;
    }
    return true;
}

// The prefetch is once per process, so one test walks it through.
TEST(Prefetch, EveryPictureIsTakenOnceAsADirectDecodeGivesIt)
{
    toolkit::prefetchPictures(kTForm1ClassName, 1.0);
    for (const Box& box : kBoxes) {
        const QSize drawn = drawnSize(box, 1.0);
        // Another size is not what was prefetched.
        EXPECT_FALSE(toolkit::takePrefetched(box.picture, drawn + QSize(1, 0))) << box.picture;
        const std::optional<toolkit::Pixels> taken = toolkit::takePrefetched(box.picture, drawn);
        ASSERT_TRUE(taken) << box.picture;
        EXPECT_TRUE(samePixels(*taken, toolkit::decodeFitted(stored(box.picture), drawn, box.picture))) << box.picture;
        EXPECT_FALSE(toolkit::takePrefetched(box.picture, drawn)) << box.picture << " was taken twice";
    }
    EXPECT_FALSE(toolkit::takePrefetched("imgNinguna.picture", QSize(10, 10)));
    toolkit::discardPrefetched();
    toolkit::finishWorkers();
}

// Tasks run side by side, each once: on threads of their own before any
// worker is started, then on the workers and the calling thread.
TEST(Workers, RunSideBySideRunsEveryTaskOnce)
{
    for (bool workers : {false, true}) {
        if (workers)
            toolkit::startWorkers(2);
        for (int count : {1, 2, 7}) {
            std::vector<std::atomic<int>> runs(static_cast<std::size_t>(count));
            std::vector<std::function<void()>> tasks;
            for (auto& r : runs)
                tasks.push_back([&r] { ++r; });
            toolkit::runSideBySide(std::move(tasks));
            for (const auto& r : runs)
                EXPECT_EQ(r.load(), 1) << count << " tasks, workers " << workers;
        }
    }
    toolkit::finishWorkers();
}

// An error in one task reaches the caller, and only after every task ended.
TEST(Workers, RunSideBySidePassesOnAnErrorOnceAllEnded)
{
    for (bool workers : {false, true}) {
        if (workers)
            toolkit::startWorkers(2);
        std::atomic<int> ended = 0;
        std::vector<std::function<void()>> tasks;
        tasks.push_back([] { throw std::runtime_error("the first band failed"); });
        for (int i = 0; i < 4; ++i) {
            tasks.push_back([&ended] {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                ++ended;
            });
        }
        try {
            toolkit::runSideBySide(std::move(tasks));
            ADD_FAILURE() << "the error was lost, workers " << workers;
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "the first band failed");
            EXPECT_EQ(ended.load(), 4) << "workers " << workers;
        }
    }
    toolkit::finishWorkers();
}

TEST(Workers, FinishingWaitsForWhatIsQueued)
{
    std::atomic<int> done = 0;
    for (int i = 0; i < 20; ++i)
        toolkit::post([&done] { ++done; });
    toolkit::finishWorkers();
    EXPECT_EQ(done.load(), 20);
}

TEST(Workers, AWaitingThreadTakesAQueuedTask)
{
    toolkit::startWorkers(1);
    std::atomic<bool> started = false;
    std::atomic<bool> release = false;
    toolkit::post([&] {  // keeps the only worker busy
        started = true;
        while (!release)
            std::this_thread::yield();
    });
    while (!started)
        std::this_thread::yield();
    std::thread::id ranOn;
    toolkit::post([&ranOn] { ranOn = std::this_thread::get_id(); });
    EXPECT_TRUE(toolkit::runQueuedTask());
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_FALSE(toolkit::runQueuedTask()) << "nothing is left in the queue";
    release = true;
    toolkit::finishWorkers();
}

} // namespace
