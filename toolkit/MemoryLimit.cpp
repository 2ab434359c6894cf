// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MemoryLimit.h"

#include "UserTexts.h"

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <string>

#if defined(Q_OS_UNIX)
#include <sys/resource.h>
#endif

namespace toolkit {

namespace {

// Formatted while memory is still there: once it has run out, nothing may be
// allocated to say so.
std::string& outOfMemorySentence()
{
    static std::string sentence;
    return sentence;
}

[[noreturn]] void endOutOfMemory()
{
    const std::string& sentence = outOfMemorySentence();
    std::fwrite(sentence.data(), 1, sentence.size(), stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

std::terminate_handler g_previousTerminate = nullptr;

// Qt's containers report memory they cannot get with std::bad_alloc, which
// ends a thread of the windowing system in std::terminate.
[[noreturn]] void onTerminate()
{
    if (const std::exception_ptr current = std::current_exception()) {
        try {
            std::rethrow_exception(current);
        } catch (const std::bad_alloc&) {
            endOutOfMemory();
        } catch (...) {
        }
    }
    if (g_previousTerminate)
        g_previousTerminate();
    std::abort();
}

} // namespace

void endClearlyWithoutMemory(const QByteArray& program)
{
    const QString name = QString::fromLocal8Bit(program);
#if defined(Q_OS_UNIX)
    rlimit limit{};
    if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
        && limit.rlim_cur < static_cast<rlim_t>(kLeastAddressSpaceMiB) * 1024 * 1024) {
        const QString sentence = userTexts().tooLittleMemory.arg(
            name, QString::number(static_cast<long long>(limit.rlim_cur / (1024 * 1024))),
            QString::number(kLeastAddressSpaceMiB));
        std::fputs(sentence.toLocal8Bit().constData(), stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
#endif
    outOfMemorySentence() = userTexts().outOfMemory.arg(name).toLocal8Bit().toStdString();
    std::set_new_handler(endOutOfMemory);
    g_previousTerminate = std::set_terminate(onTerminate);
}

} // namespace toolkit
