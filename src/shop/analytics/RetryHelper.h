#pragma once

#include "base/AwaitTimeout.h"
#include "base/Clock.h"

namespace marnavo {

template <class T>
struct AttributionAnswer {
    // Empty when the tracker is off or every attempt timed out.
    std::optional<T> result;
    int attempts = 0;
    double responseTimeMs = 0;
};

// Tries a fetch that may never answer, each attempt bounded. An attempt that times out runs on, and what it ends
// with is ignored: it writes into nothing that this loop still owns.
class RetryHelper {
public:
    template <class T, class Fetch>
    static Task<AttributionAnswer<T>> RunWithRetry(Fetch func, int waitSeconds, int maxRetries, int delaySeconds) {
        int attempt = 0;
        while (attempt < maxRetries) {
            ++attempt;
            const Seconds started = Clock::Monotonic();
            const std::optional<T> answer = co_await AwaitTimeout::WithTimeout<std::optional<T>>(
                Wrap<T>(func()), Seconds(waitSeconds), std::optional<T>());
            if (answer)
                co_return AttributionAnswer<T>{*answer, attempt, (Clock::Monotonic() - started).count() * 1000};
            co_await Delay(Seconds(delaySeconds));
        }
        co_return AttributionAnswer<T>{T{}, attempt, 0};
    }

private:
    template <class T>
    static Task<std::optional<T>> Wrap(Task<T> task) {
        co_return std::optional<T>(co_await task);
    }
};

} // namespace marnavo
