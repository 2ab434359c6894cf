// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtCore/qglobal.h>
#include <future>
#include <system_error>

namespace toolkit {

// Where what the start-up decodes ahead is decoded: each on a worker thread
// of its own while the main thread goes on, or on the main thread when its
// result is first asked for, where a platform has no threads.
enum class Threading { Worker, MainThread };

#if QT_CONFIG(thread)
inline constexpr Threading kPlatformThreading = Threading::Worker;
#else
inline constexpr Threading kPlatformThreading = Threading::MainThread;
#endif

// Runs `decode` as `threading` says; its result, or the exception it threw,
// is the future's. A worker the system cannot start leaves the decode to the
// main thread rather than ending the start-up.
template <typename Decode>
auto decodeAhead(Threading threading, const Decode& decode)
{
    if (threading == Threading::Worker) {
        try {
            return std::async(std::launch::async, decode);
        } catch (const std::system_error&) {
        }
    }
    return std::async(std::launch::deferred, decode);
}

} // namespace toolkit
