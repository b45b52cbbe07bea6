#pragma once

#include "base/Task.h"

#include <limits>

namespace marnavo {

// An asynchronous semaphore that serves its waiters in order. With one slot it is a fair lock:
//
//     auto slot = co_await flushEventSemaphore.WaitAsync();
class SemaphoreQueue {
    struct Shared;

public:
    // Holds a slot until it is released or destroyed, so also when its coroutine fails or is cancelled.
    class [[nodiscard]] Slot {
    public:
        Slot(Slot&&) = default;
        Slot& operator=(Slot&&) = delete;
        ~Slot() { Release(); }

        // The next waiter is posted, not resumed here: the caller that just queued an event
        // has yet to pay for it, and the batch must carry the balance after the payment.
        void Release();

    private:
        friend class SemaphoreQueue;
        explicit Slot(std::shared_ptr<Shared> semaphore) : semaphore(std::move(semaphore)) {}

        std::shared_ptr<Shared> semaphore;
    };

    explicit SemaphoreQueue(int initialCount = 1, int maxCount = std::numeric_limits<int>::max());
    SemaphoreQueue(const SemaphoreQueue&) = delete;
    SemaphoreQueue& operator=(const SemaphoreQueue&) = delete;

    // Does not suspend when a slot is free.
    [[nodiscard]] Task<Slot> WaitAsync();

    int freeSlots() const;

private:
    std::shared_ptr<Shared> shared;
};

} // namespace marnavo
