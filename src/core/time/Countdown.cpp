/*
 * Derives the elapsed time from the corrected clock and the second of the start instead of adding
 * up pulses, so a missed pulse loses no time. Start subscribes Check to the manager's pulse and
 * runs it once immediately; Check reports to the callback until the countdown is stopped or its
 * owner has ended.
 */
#include "core/time/Countdown.h"

#include "core/time/TimeManager.h"
#include "core/time/TimeManagerCore.h"

namespace marnavo {

void Countdown::Start(int totalTime, Handler callback, bool autoStop, int offset) {
    running = true;
    counterTotalTime = totalTime;
    countdownCallback = std::move(callback);
    stopsAtZero = autoStop;
    headStart = offset;
    startSecond = TimeManagerCore::UtcNowTimestamp();
    if (const auto time = TimeManager::instance())
        time->SecondPulse.Add(this, &Countdown::Check);
    Check();
}

void Countdown::Stop() {
    if (!std::exchange(running, false))
        return;
    if (const auto time = TimeManager::instance())
        time->SecondPulse.Remove(this, &Countdown::Check);
}

int Countdown::elapsed() const {
    // With a total of 60 and an offset of 10, five seconds after the start 15 have elapsed and 45
    // remain.
    return WrappingAdd(WrappingSubtract(TimeManagerCore::UtcNowTimestamp(), startSecond), headStart);
}

int Countdown::remaining() const {
    return WrappingSubtract(counterTotalTime, elapsed());
}

void Countdown::Check() {
    // An earlier handler of the same pulse may have stopped it.
    if (!running || orphaned())
        return;
    const int passed = elapsed();
    const int left = WrappingSubtract(counterTotalTime, passed);
    // Stopping comes before the callback, so that a countdown started inside the callback is not
    // stopped here.
    if (stopsAtZero && left <= 0)
        Stop();
    // A copy, because the callback may start the next countdown.
    if (const Handler callback = countdownCallback)
        callback(left, passed, counterTotalTime);
}

} // namespace marnavo
