// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

namespace toolkit {

// The least address space the program starts in: below it, the windowing
// system's threads or the pictures fail to get memory half-way through the
// start, and the program would hang or abort from a thread instead of ending.
inline constexpr long long kLeastAddressSpaceMiB = 384;

// Makes running out of memory a clear end: a limit on the address space
// (ulimit -v) below kLeastAddressSpaceMiB ends the program at once with the
// user texts' sentence that says so, and from then on memory that cannot be
// had, on any thread, ends it with the sentence for that, status 1 both.
// Call first, before any other thread runs. `program` names the program.
void endClearlyWithoutMemory(const QByteArray& program);

} // namespace toolkit
