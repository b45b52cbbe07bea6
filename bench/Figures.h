#pragma once

#include "tools/playtest/Playtest.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace marnavo {

// A line "name value unit" of what scripts/bench prints. Frame times are a fraction of a millisecond, and their
// ratios are compared: give them more decimals.
inline void Print(const char* name, double value, const char* unit, int decimals = 1) {
    std::printf("%s %.*f %s\n", name, decimals, value, unit);
}

// The real time of one frame with its draw list, since the playtest's clock stands still during it.
inline Seconds TimedFrame(Playtest& game) {
    const auto start = std::chrono::steady_clock::now();
    game.Step(1.0s / 60);
    game.app().engine().BuildDrawList();
    return std::chrono::steady_clock::now() - start;
}

inline Seconds Percentile99(std::vector<Seconds> frames) {
    std::ranges::sort(frames);
    return frames[frames.size() * 99 / 100];
}

} // namespace marnavo
