#pragma once

#include "base/Object.h"

namespace marnavo {

// Calls back once when `threshold` has passed since the last activity.
class InactivityWatcher : public Object {
public:
    InactivityWatcher(Seconds threshold, std::function<void()> onTimeout)
        : threshold(threshold), onTimeout(std::move(onTimeout)) {}

    void NotifyActivity() {
        Stop();
        if (onTimeout)
            After(threshold, onTimeout);
    }

    void Stop() { CancelTimers(); }

private:
    Seconds threshold;
    std::function<void()> onTimeout;
};

} // namespace marnavo
