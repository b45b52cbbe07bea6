#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace marnavo {

// The game's dice: unpredictable until seeded, the same on every machine afterwards. Not for secrets.
class Random {
public:
    // Seeds the calling thread's sequence.
    static void Seed(std::uint64_t seed);

    // From `min` up to but not including `max`. An empty range gives `min`.
    static int Range(int min, int max);
    static float Range(float min, float max);
    // From 0 up to but not including 1.
    static float Value();
    static std::uint64_t Bits();
};

// A random 128-bit identifier. The default one is all zeros.
struct Guid {
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    static Guid New();

    // "0f8fad5b-d9cb-469f-a165-70867728950e"
    std::string ToString() const;
    bool operator==(const Guid&) const = default;
};

} // namespace marnavo

template <>
struct std::hash<marnavo::Guid> {
    std::size_t operator()(const marnavo::Guid& guid) const { return guid.high ^ guid.low; }
};
