#include "Workers.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

namespace toolkit {

namespace {

using Task = std::function<void()>;

class Pool {
public:
    ~Pool() { finish(); }

    // Lets the workers do what is queued, then ends them.
    void finish()
    {
        std::vector<std::thread> threads;
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
            threads.swap(m_threads);
        }
        m_changed.notify_all();
        for (std::thread& thread : threads)
            thread.join();
        std::lock_guard lock(m_mutex);
        m_stopping = false;
    }

    void start(int count)
    {
        std::lock_guard lock(m_mutex);
        if (!m_threads.empty())
            return;
        for (int i = 0; i < count; ++i)
            m_threads.emplace_back([this] { work(); });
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
    std::vector<std::thread> m_threads;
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
    if (!pool().started()) {
        std::vector<std::future<void>> others;
        for (std::size_t i = 1; i < tasks.size(); ++i)
            others.push_back(std::async(std::launch::async, std::move(tasks[i])));
        tasks[0]();
        for (auto& other : others)
            other.wait();
        return;
    }
    std::size_t remaining = tasks.size() - 1;  // guarded by the pool's mutex
    for (std::size_t i = 1; i < tasks.size(); ++i) {
        pool().post([&remaining, task = std::move(tasks[i])] {
            task();
            {
                std::lock_guard lock(pool().mutex());
                --remaining;
            }
            pool().notifyDone();
        });
    }
    tasks[0]();
    // While the others run, this thread helps with whatever is queued.
    pool().helpUntil([&remaining] { return remaining == 0; });
}

} // namespace toolkit
