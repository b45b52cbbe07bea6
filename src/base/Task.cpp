/*
 * Turns a one-shot timer into a task; dropping the timer's callback unfired drops the last
 * TaskSource and cancels the task.
 */
#include "base/Task.h"

#include "base/Scheduler.h"

namespace marnavo {

Task<> Delay(Seconds delay) {
    const TaskSource<> elapsed;
    Scheduler::Add(delay, std::nullopt, [elapsed] { elapsed.SetResult(); });
    return elapsed.task();
}

Task<> NextFrame() {
    return Delay(0s);
}

} // namespace marnavo
