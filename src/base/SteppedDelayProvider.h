#pragma once

#include "base/Clock.h"
#include "base/Task.h"

#include <optional>

namespace marnavo {

// A growing series of spans that starts over after a quiet period. One provider serves one sequence of tries.
class SteppedDelayProvider {
public:
    Seconds initialDelay = 0.5s;
    Seconds timeToResetDelay = 30s;
    Seconds maxDelay = 15s;
    int delayMultiplier = 2;

    Seconds GetRetryDelay();

private:
    Seconds currentDelay = 0.5s;
    std::optional<WallTime> lastTimeDelayRequested;
};

// Calls a function until its value is accepted, waiting the next span between calls. An error ends the loop.
template <class T = bool>
class InvokeWithSteppedDelayRetry : public SteppedDelayProvider, public Object {
public:
    InvokeWithSteppedDelayRetry() : evaluatorFunction(std::identity()) {}
    explicit InvokeWithSteppedDelayRetry(std::function<bool(const T&)> evaluatorFunction)
        : evaluatorFunction(std::move(evaluatorFunction)) {}

    Task<> DoAsync(std::function<T()> function) {
        while (!evaluatorFunction(function()))
            co_await Delay(GetRetryDelay());
    }

    Task<> DoForTaskAsync(std::function<Task<T>()> function) {
        while (!evaluatorFunction(co_await function()))
            co_await Delay(GetRetryDelay());
    }

private:
    std::function<bool(const T&)> evaluatorFunction;
};

} // namespace marnavo
