/*
 * Gives the game's present time as the device's clock plus the stored offset, and passes checks,
 * pauses and resumes to the guard of the current start.
 */
#include "core/time/TimeManagerCore.h"

#include "base/ProcessState.h"
#include "core/time/ClockGuard.h"

namespace marnavo {
namespace {

struct ClockState {
    // The offset lives outside this state, so it has to be set back by hand when the state ends.
    ~ClockState() { ClockGuard::SetTimeDifference(0s); }

    // A guard exists even before Initialize, so the forwarding calls find one.
    std::unique_ptr<ClockGuard> guard = std::make_unique<ClockGuard>();
};

std::unique_ptr<ClockGuard>& guard() {
    return ProcessState<ClockState>().guard;
}

} // namespace

WallTime TimeManagerCore::UtcNow() {
    // The offset is a fractional number of seconds and is rounded to whole microseconds before it
    // is added.
    return Clock::Now() + std::chrono::round<std::chrono::microseconds>(ClockGuard::timeDifference());
}

int TimeManagerCore::UtcNowTimestamp() {
    return static_cast<int>(ToUnixSeconds(UtcNow()));
}

// Replacing the guard ends whatever the previous start of the game was still asking the server.
Task<bool> TimeManagerCore::Initialize() {
    guard() = std::make_unique<ClockGuard>();
    return guard()->Initialize();
}

Task<bool> TimeManagerCore::ValidateTime() {
    return guard()->ValidateTime();
}

void TimeManagerCore::OnApplicationSuspend() {
    guard()->Suspend();
}

void TimeManagerCore::OnApplicationResume() {
    guard()->Resume();
}

} // namespace marnavo
