/*
 * Multiplies the delay on each request up to a cap, by default 0.5, 1, 2, 4, 8, then 15 s, until
 * requests lie over 30 s apart.
 */
#include "base/SteppedDelayProvider.h"

#include <algorithm>

namespace marnavo {

Seconds SteppedDelayProvider::GetRetryDelay() {
    const WallTime now = Clock::Now();
    const bool quiet = !lastTimeDelayRequested || now - *lastTimeDelayRequested > timeToResetDelay;
    currentDelay = std::min(quiet ? initialDelay : currentDelay * delayMultiplier, maxDelay);
    lastTimeDelayRequested = now;
    return currentDelay;
}

} // namespace marnavo
