/*
 * Runs a hold as a coroutine that raises the message and waits, over and over, until it is
 * cancelled.
 */
#include "ui/buttons/OnHoldButtonHandler.h"

#include <algorithm>

namespace marnavo {

void OnHoldButtonHandler::OnHoldStart() {
    OnHoldEnd();
    holding = Hold();
}

Task<> OnHoldButtonHandler::Hold() {
    co_await Delay(Seconds(delay));
    float interval = maxInterval;
    float timer = 0;
    while (true) {
        message.RaiseGuarded();
        co_await Delay(Seconds(interval));
        timer += interval;
        if (timer > reductionTime) {
            timer = 0;
            // With the defaults the interval goes from 0.1 over about 0.073 and 0.047 to 0.02 s.
            interval = std::max(minInterval, interval - (maxInterval - minInterval) / static_cast<float>(step));
        }
    }
}

} // namespace marnavo
