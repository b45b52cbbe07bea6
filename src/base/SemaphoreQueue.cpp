/*
 * Hands out slots from a count and a queue of waiting task sources, held in a block that the slots
 * share, so a slot may outlive its queue. Release passes a slot to the oldest waiter without
 * raising the count, so a later WaitAsync can't overtake it.
 */
#include "base/SemaphoreQueue.h"

#include "base/Scheduler.h"

#include <deque>

namespace marnavo {

struct SemaphoreQueue::Shared {
    int free = 0;
    std::deque<TaskSource<Slot>> waiters;
};

void SemaphoreQueue::Slot::Release() {
    // Emptying the member first makes a second Release, such as the destructor's, do nothing.
    const auto released = std::move(semaphore);
    if (!released)
        return;
    if (released->waiters.empty()) {
        ++released->free;
        return;
    }
    // A waiter that was cancelled meanwhile drops the slot, which passes it on again.
    const auto slot = std::make_shared<Slot>(Slot(released));
    // A std::function must be copyable and a Slot is not, hence the shared pointer.
    Scheduler::Post([next = released->waiters.front(), slot] { next.SetResult(std::move(*slot)); });
    released->waiters.pop_front();
}

SemaphoreQueue::SemaphoreQueue(int initialCount, int maxCount) : shared(std::make_shared<Shared>()) {
    if (initialCount < 0 || initialCount > maxCount)
        throw std::invalid_argument("A semaphore's initial count must lie between 0 and its maximum");
    shared->free = initialCount;
}

Task<SemaphoreQueue::Slot> SemaphoreQueue::WaitAsync() {
    const TaskSource<Slot> turn;
    if (shared->free > 0) {
        --shared->free;
        turn.SetResult(Slot(shared));
    } else {
        shared->waiters.push_back(turn);
    }
    return turn.task();
}

int SemaphoreQueue::freeSlots() const {
    return shared->free;
}

} // namespace marnavo
