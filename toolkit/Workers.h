#pragma once

#include <functional>
#include <vector>

namespace toolkit {

// Threads for decoding side by side. A thread cannot start while the loader
// is opening a library, so a program that loads its GUI libraries while it
// decodes starts its workers first, then hands them tasks.

// Starts `count` worker threads, once for the process; they end with it.
void startWorkers(int count);

// Waits for every queued task, then ends the workers. A program calls it
// before it returns from main: the tasks use objects of the libraries that
// the end of the process destroys.
void finishWorkers();

// Queues a task for the workers, starting one when none was. It must not
// throw. The end of the process waits for the queued tasks.
void post(std::function<void()> task);

// Runs the next queued task on the calling thread, one that would otherwise
// wait for the workers; false when none is queued.
bool runQueuedTask();

// Runs the tasks side by side, the calling thread taking its share, and
// returns when all are done; then rethrows the first error one of them threw.
void runSideBySide(std::vector<std::function<void()>> tasks);

} // namespace toolkit
