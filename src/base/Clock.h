#pragma once

#include "base/Seconds.h"

#include <atomic>
#include <cstdint>
#include <string>

namespace marnavo {

using WallTime = std::chrono::system_clock::time_point;

// The device's two clocks, readable from any thread. Game deadlines use TimeManagerCore, which corrects them.
class Clock {
public:
    // The time of day, which the user can change.
    static WallTime Now();
    static std::int64_t UnixSeconds();

    // Since an arbitrary start. Never jumps, and keeps counting while the machine sleeps.
    static Seconds Monotonic() { return Ticks(); }
    static std::chrono::nanoseconds Ticks();
};

// While one of these exists, Clock reads it instead of the device, and time passes only when it is told to.
class ManualClock {
public:
    explicit ManualClock(WallTime start = WallTime(1'800'000'000s));
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;
    ~ManualClock();

    void Advance(Seconds span);
    // Moves the time of day alone, as a user who sets the device's clock does.
    void JumpWallClock(Seconds span);

private:
    friend class Clock;

    ManualClock* outer;
    std::atomic<std::int64_t> wallNanoseconds;
    std::atomic<std::int64_t> monotonicNanoseconds = 0;
};

// Whole milliseconds of the monotonic clock since `start`, as timings are logged and reported.
int MillisecondsSince(Seconds start);

std::int64_t ToUnixSeconds(WallTime time);
WallTime FromUnixSeconds(std::int64_t seconds);

// With strftime's pattern, in the device's time zone or in UTC.
std::string FormatLocalTime(WallTime time, const char* pattern);
std::string FormatUtcTime(WallTime time, const char* pattern);

} // namespace marnavo
