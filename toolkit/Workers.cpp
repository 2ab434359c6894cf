#include "Workers.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

#ifdef __linux__
#include <pthread.h>
#include <sched.h>
#endif

namespace toolkit {

namespace {

using Task = std::function<void()>;

// A worker thread. On Linux a new thread starts on its creator's core and
// waits there for the creator's time slice to end: milliseconds, while the
// creator is busy loading libraries. Started on another core it runs at once;
// there it takes back every core the process may use.
class WorkerThread {
public:
    explicit WorkerThread(Task body)
    {
#ifdef __linux__
        cpu_set_t allowed;
        const int here = sched_getcpu();
        if (here >= 0 && sched_getaffinity(0, sizeof allowed, &allowed) == 0 && CPU_COUNT(&allowed) > 1) {
            cpu_set_t elsewhere = allowed;
            CPU_CLR(here, &elsewhere);
            pthread_attr_t attributes;
            if (CPU_COUNT(&elsewhere) > 0 && pthread_attr_init(&attributes) == 0) {
                auto* start = new Start{std::move(body), allowed};
                const bool placed = pthread_attr_setaffinity_np(&attributes, sizeof elsewhere, &elsewhere) == 0
                    && pthread_create(&m_handle, &attributes, &WorkerThread::run, start) == 0;
                pthread_attr_destroy(&attributes);
                if (placed) {
                    m_started = true;
                    return;
                }
                body = std::move(start->body);
                delete start;
            }
        }
#endif
        m_thread = std::thread(std::move(body));
    }

    void join()
    {
#ifdef __linux__
        if (m_started) {
            pthread_join(m_handle, nullptr);
            m_started = false;
            return;
        }
#endif
        if (m_thread.joinable())
            m_thread.join();
    }

private:
#ifdef __linux__
    struct Start {
        Task body;
        cpu_set_t allowed;
    };
    static void* run(void* argument)
    {
        std::unique_ptr<Start> start(static_cast<Start*>(argument));
        pthread_setaffinity_np(pthread_self(), sizeof start->allowed, &start->allowed);
        start->body();
        return nullptr;
    }
    pthread_t m_handle{};
    bool m_started = false;
#endif
    std::thread m_thread;
};

class Pool {
public:
    ~Pool() { finish(); }

    // Lets the workers do what is queued, then ends them.
    void finish()
    {
        std::vector<std::unique_ptr<WorkerThread>> threads;
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
            threads.swap(m_threads);
        }
        m_changed.notify_all();
        for (const auto& thread : threads)
            thread->join();
        std::lock_guard lock(m_mutex);
        m_stopping = false;
    }

    void start(int count)
    {
        std::lock_guard lock(m_mutex);
        if (!m_threads.empty())
            return;
        for (int i = 0; i < count; ++i)
            m_threads.push_back(std::make_unique<WorkerThread>([this] { work(); }));
    }

    bool started()
    {
        std::lock_guard lock(m_mutex);
        return !m_threads.empty();
    }

    void post(Task task)
    {
        {
            std::lock_guard lock(m_mutex);
            m_queue.push_back(std::move(task));
        }
        m_changed.notify_all();
    }

    // Runs queued tasks on this thread until `done`, checked under the lock,
    // holds; a task's end is announced by notifyDone().
    void helpUntil(const std::function<bool()>& done)
    {
        std::unique_lock lock(m_mutex);
        while (!done()) {
            if (m_queue.empty()) {
                m_changed.wait(lock);
                continue;
            }
            Task task = std::move(m_queue.front());
            m_queue.pop_front();
            lock.unlock();
            task();
            lock.lock();
        }
    }

    // Runs the next queued task on this thread; false when none is queued.
    bool runOne()
    {
        Task task;
        {
            std::lock_guard lock(m_mutex);
            if (m_queue.empty())
                return false;
            task = std::move(m_queue.front());
            m_queue.pop_front();
        }
        task();
        return true;
    }

    std::mutex& mutex() { return m_mutex; }
    void notifyDone() { m_changed.notify_all(); }

private:
    void work()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_changed.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
            if (m_queue.empty())
                return;  // stopping, and nothing left to do
            Task task = std::move(m_queue.front());
            m_queue.pop_front();
            lock.unlock();
            task();
            lock.lock();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Task> m_queue;
    std::vector<std::unique_ptr<WorkerThread>> m_threads;
    bool m_stopping = false;
};

Pool& pool()
{
    static Pool instance;
    return instance;
}

} // namespace

void startWorkers(int count)
{
    pool().start(count);
}

void finishWorkers()
{
    pool().finish();
}

bool runQueuedTask()
{
    return pool().runOne();
}

void post(std::function<void()> task)
{
    pool().start(1);  // a no-op once started
    pool().post(std::move(task));
}

void runSideBySide(std::vector<std::function<void()>> tasks)
{
    if (tasks.empty())
        return;
    // The first error is passed on once every task has ended: the tasks may
    // refer to the caller's objects.
    std::exception_ptr error;
    std::mutex errorMutex;
    auto guarded = [&](const std::function<void()>& task) {
        try {
            task();
        } catch (...) {
            std::lock_guard lock(errorMutex);
            if (!error)
                error = std::current_exception();
        }
    };
    if (!pool().started()) {
        std::vector<std::future<void>> others;
        for (std::size_t i = 1; i < tasks.size(); ++i)
            others.push_back(std::async(std::launch::async, [&guarded, &task = tasks[i]] { guarded(task); }));
        guarded(tasks[0]);
        for (auto& other : others)
            other.wait();
    } else {
        std::size_t remaining = tasks.size() - 1;  // guarded by the pool's mutex
        for (std::size_t i = 1; i < tasks.size(); ++i) {
            pool().post([&remaining, &guarded, &task = tasks[i]] {
                guarded(task);
                {
                    std::lock_guard lock(pool().mutex());
                    --remaining;
                }
                pool().notifyDone();
            });
        }
        guarded(tasks[0]);
        // While the others run, this thread helps with whatever is queued.
        pool().helpUntil([&remaining] { return remaining == 0; });
    }
    if (error)
        std::rethrow_exception(error);
}

} // namespace toolkit
