/*
 * Races a task against a delay by letting two coroutines complete one TaskSource, whose task the
 * caller awaits. Forward passes on the task's result or exception, and Expire supplies the
 * fallback. Both may reach the source, so the race relies on the first outcome being the one that
 * counts.
 */
#pragma once

#include "base/Task.h"

namespace marnavo {

// Bounds the wait for a task. The task itself runs on, and what it ends with after the timeout is ignored.
class AwaitTimeout {
public:
    static Task<> WithTimeout(Task<> task, Seconds timeout) { return Race(task, timeout); }

    // T is deduced from the task alone, so the fallback may be of a type that converts to it. Left
    // out, it is a default T, which the caller can't tell from a task that returned the same.
    template <class T>
    static Task<T> WithTimeout(Task<T> task, Seconds timeout, std::type_identity_t<T> failedValue = {}) {
        return Race(task, timeout, std::move(failedValue));
    }

private:
    // The pack is empty for Task<>, so that SetResult gets no argument.
    template <class T, class... Fallback>
    static Task<T> Race(Task<T> task, Seconds timeout, Fallback... failedValue) {
        const TaskSource<T> winner;
        Forward(task, winner, Expire(timeout, winner, std::move(failedValue)...));
        return winner.task();
    }

    template <class T, class... Fallback>
    static Task<> Expire(Seconds timeout, TaskSource<T> winner, Fallback... failedValue) {
        co_await Delay(timeout);
        winner.SetResult(std::move(failedValue)...);
    }

    template <class T>
    static Task<> Forward(Task<T> task, TaskSource<T> winner, Task<> timeout) {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await task;
                winner.SetResult();
            } else {
                winner.SetResult(co_await task);
            }
        } catch (...) {
            winner.SetException(std::current_exception());
        }
        // Reached after a result and after an exception alike, so the delay doesn't outlive its
        // use.
        timeout.Cancel();
    }
};

} // namespace marnavo
