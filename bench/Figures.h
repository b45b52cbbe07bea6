#pragma once

#include "tools/playtest/Playtest.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace marnavo {

// A line "name value unit" of what scripts/bench prints. Frame times are a fraction of a millisecond, and their
// ratios are compared: give them more decimals.
inline void Print(const char* name, double value, const char* unit, int decimals = 1) {
    std::printf("%s %.*f %s\n", name, decimals, value, unit);
}

// What went past its bound, which fails the run once every figure is printed.
inline std::vector<std::string>& BrokenBounds() {
    static std::vector<std::string> broken;
    return broken;
}

// Prints the figure, and notes it when it is not within [least, most].
inline void PrintWithin(const char* name, double value, const char* unit, double least, double most, int decimals = 1) {
    Print(name, value, unit, decimals);
    if (value >= least && value <= most)
        return;
    char line[200];
    std::snprintf(line, sizeof line, "%s is %.*f %s, outside %g to %g", name, decimals, value, unit, least, most);
    BrokenBounds().emplace_back(line);
}

inline void PrintAtMost(const char* name, double value, const char* unit, double most, int decimals = 1) {
    PrintWithin(name, value, unit, -std::numeric_limits<double>::infinity(), most, decimals);
}

// Tells what broke its bound, and gives the program's exit status.
inline int ReportBounds(const char* program) {
    for (const std::string& broken : BrokenBounds())
        std::fprintf(stderr, "%s: %s\n", program, broken.c_str());
    return BrokenBounds().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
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
