#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace marnavo::sandbox {

// Chance that follows from its seed alone, so that applying the same events again draws the same.
class Dice {
public:
    explicit Dice(std::int64_t seed);
    explicit Dice(std::mt19937_64 generator) : generator(generator) {}

    // From 0 to `limit` - 1; 0 when `limit` is below 1.
    int Below(int limit);
    // From `least` to `most`, both included; `least` when `most` is below it.
    int Between(int least, int most);
    // Takes one of the names out of the list.
    std::string Draw(std::vector<std::string>& names);

private:
    std::mt19937_64 generator;
};

} // namespace marnavo::sandbox
