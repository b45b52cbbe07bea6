#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace marnavo {

// Threads that run what is posted, in order. One is started whenever work would otherwise wait, up to `most`; past
// that, work waits for the first to be free. At the end each thread finishes the call that it is running and leaves
// the rest. A call that throws is logged as a warning.
class ThreadPool {
public:
    explicit ThreadPool(std::size_t most) : most(most) {}
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;
    ~ThreadPool() { Close(); }

    // Does nothing once the pool is closed.
    void Post(std::function<void()> work);
    // Waits for the calls under way.
    void Close();

private:
    void Serve();

    const std::size_t most;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<void()>> queue;
    std::vector<std::thread> threads;
    std::size_t idle = 0;
    bool closing = false;
};

} // namespace marnavo
