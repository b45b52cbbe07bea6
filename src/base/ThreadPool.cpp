/*
 * Runs posted calls on threads that are started as demand grows; one mutex guards the queue, the
 * idle count and the closing flag that Post, Serve and Close share.
 */
#include "base/ThreadPool.h"

#include "base/Ulvlogger.h"

namespace marnavo {

void ThreadPool::Post(std::function<void()> work) {
    {
        const std::scoped_lock lock(mutex);
        if (closing)
            return;
        queue.push_back(std::move(work));
        // With one thread idle, a single queued call starts no thread, but a second makes 2 > 1
        // and starts another.
        if (threads.size() < most && queue.size() > idle)
            threads.emplace_back([this] { Serve(); });
    }
    changed.notify_one();
}

void ThreadPool::Close() {
    {
        const std::scoped_lock lock(mutex);
        closing = true;
    }
    changed.notify_all();
    // Joining happens with the mutex released, since a waiting thread must take it again to see
    // the flag and return.
    for (std::thread& thread : threads)
        if (thread.joinable())
            thread.join();
}

void ThreadPool::Serve() {
    std::unique_lock lock(mutex);
    for (;;) {
        ++idle;
        changed.wait(lock, [&] { return closing || !queue.empty(); });
        --idle;
        if (closing)
            return;
        const std::function<void()> work = std::move(queue.front());
        queue.pop_front();
        lock.unlock();
        try {
            work();
        } catch (const std::exception& error) {
            Ulvlogger::LogWarning(Describe(error));
        }
        lock.lock();
    }
}

} // namespace marnavo
