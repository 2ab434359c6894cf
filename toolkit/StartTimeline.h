// SPDX-FileCopyrightText: 2026 The Gotario developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <cstdio>

namespace toolkit {

// Marks of the start-up (the platform up, the form built, each picture
// decoded, the first frame painted), taken from any thread once a timeline
// is asked for, so that a developer sees where the start-up's time goes.
// Off, a mark costs one atomic load.
namespace StartTimeline {

// Starts the clock: the marks count from here. Call it first thing, before
// any other thread runs.
void start();
// Whether the clock runs: start() was called.
bool running();
void mark(const QString& what);
// Each mark's time since start() in milliseconds, one per line, in order.
void print(std::FILE* out);

} // namespace StartTimeline

} // namespace toolkit
