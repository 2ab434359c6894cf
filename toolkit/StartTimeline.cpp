// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StartTimeline.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <vector>

namespace toolkit::StartTimeline {

namespace {

using Clock = std::chrono::steady_clock;

struct Mark {
    Clock::duration at;
    QString what;
};

std::atomic<bool> g_on{false};
Clock::time_point g_start;
std::mutex g_mutex;
std::vector<Mark> g_marks;

} // namespace

void start()
{
    // The start time is written before the release store, so a thread whose acquire load sees the
    // flag set also sees this time.
    g_start = Clock::now();
    g_on.store(true, std::memory_order_release);
}

bool running()
{
    return g_on.load(std::memory_order_acquire);
}

void mark(const QString& what)
{
    if (!g_on.load(std::memory_order_acquire))
        return;
    // The time is taken before the lock, so that waiting for another thread's mark does not count
    // in it.
    const Clock::duration at = Clock::now() - g_start;
    std::lock_guard lock(g_mutex);
    g_marks.push_back({at, what});
}

void print(std::FILE* out)
{
    // Held through the whole loop, since a mark added meanwhile could move the vector's storage; a
    // marking thread waits until printing ends.
    std::lock_guard lock(g_mutex);
    for (const Mark& m : g_marks) {
        const double ms = std::chrono::duration<double, std::milli>(m.at).count();
        std::fprintf(out, "%8.2f ms  %s\n", ms, qPrintable(m.what));
    }
}

} // namespace toolkit::StartTimeline
