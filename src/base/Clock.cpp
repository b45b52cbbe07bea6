/*
 * Reads the wall clock and the monotonic clock, and converts wall time to and from Unix seconds
 * and text. Both readings go through one shared pointer: while it names a ManualClock, that
 * clock's counters replace the system's.
 */
#include "base/Clock.h"

#include "base/Arithmetic.h"

#include <algorithm>
#include <array>
#include <ctime>

namespace marnavo {
namespace {

using std::chrono::nanoseconds;

std::atomic<ManualClock*> manualClock = nullptr;

std::string FormatTime(WallTime time, const char* pattern, std::tm* (*split)(const std::time_t*, std::tm*)) {
    const std::time_t seconds = ToUnixSeconds(time);
    std::tm fields{};
    split(&seconds, &fields);
    std::array<char, 128> text{};
    // Text that doesn't fit in the 128 bytes makes strftime return 0, and the result is then
    // empty.
    return {text.data(), std::strftime(text.data(), text.size(), pattern, &fields)};
}

} // namespace

WallTime Clock::Now() {
    if (const ManualClock* manual = manualClock)
        return WallTime(nanoseconds(manual->wallNanoseconds));
    return std::chrono::system_clock::now();
}

std::int64_t Clock::UnixSeconds() {
    return ToUnixSeconds(Now());
}

nanoseconds Clock::Ticks() {
    if (const ManualClock* manual = manualClock)
        return nanoseconds(manual->monotonicNanoseconds);
    timespec now{};
    // Unlike CLOCK_MONOTONIC, this clock counts the time spent suspended.
    clock_gettime(CLOCK_BOOTTIME, &now);
    return std::chrono::seconds(now.tv_sec) + nanoseconds(now.tv_nsec);
}

// Remembers the clock it replaces, which the destructor puts back. Nested clocks must therefore be
// destroyed in the reverse order of their making.
ManualClock::ManualClock(WallTime start) : outer(manualClock), wallNanoseconds(start.time_since_epoch() / 1ns) {
    manualClock = this;
}

ManualClock::~ManualClock() {
    manualClock = outer;
}

void ManualClock::Advance(Seconds span) {
    JumpWallClock(span);
    monotonicNanoseconds += std::chrono::round<nanoseconds>(span).count();
}

void ManualClock::JumpWallClock(Seconds span) {
    wallNanoseconds += std::chrono::round<nanoseconds>(span).count();
}

// Truncate holds spans beyond an int, about 24.8 days, at the largest int.
int MillisecondsSince(Seconds start) {
    return Truncate((Clock::Monotonic() - start) / 1ms);
}

// Floors so that times before 1970 round down as well: half a second before it gives -1, where a
// cast would give 0.
std::int64_t ToUnixSeconds(WallTime time) {
    return std::chrono::floor<std::chrono::seconds>(time.time_since_epoch()).count();
}

WallTime FromUnixSeconds(std::int64_t seconds) {
    // Nanoseconds in 64 bits reach from 1678 to 2262.
    constexpr std::int64_t limit = 9'000'000'000;
    // The limit is 9e18 nanoseconds, just under the 9.22e18 that 64 bits hold. Clamping has to
    // come before the conversion, which would overflow on larger values.
    return WallTime(std::chrono::seconds(std::clamp(seconds, -limit, limit)));
}

std::string FormatLocalTime(WallTime time, const char* pattern) {
    return FormatTime(time, pattern, localtime_r);
}

std::string FormatUtcTime(WallTime time, const char* pattern) {
    return FormatTime(time, pattern, gmtime_r);
}

} // namespace marnavo
