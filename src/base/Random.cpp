/*
 * Draws numbers and identifiers from one 64-bit Mersenne Twister per thread; each draw goes
 * through Bits and advances the calling thread's sequence.
 */
#include "base/Random.h"

#include <fmt/format.h>

#include <random>

namespace marnavo {
namespace {

std::mt19937_64& generator() {
    thread_local std::mt19937_64 engine(std::uint64_t{std::random_device()()} << 32 | std::random_device()());
    return engine;
}

} // namespace

void Random::Seed(std::uint64_t seed) {
    generator().seed(seed);
}

int Random::Range(int min, int max) {
    if (max <= min)
        return min;
    // Widening first keeps a range such as INT_MIN to INT_MAX from overflowing.
    const auto width = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Bits() % width));
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

float Random::Value() {
    // The top 24 bits fit a float exactly, so the largest result is 1 - 2^-24.
    return static_cast<float>(Bits() >> 40) * 0x1p-24f;
}

std::uint64_t Random::Bits() {
    return generator()();
}

// The braces fix the order of the two draws, `high` first.
Guid Guid::New() {
    // Version 4, variant 1.
    return {(Random::Bits() & ~std::uint64_t{0xF000}) | 0x4000, Random::Bits() >> 2 | std::uint64_t{1} << 63};
}

std::string Guid::ToString() const {
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF, high & 0xFFFF, low >> 48,
                       low & 0xFFFF'FFFF'FFFF);
}

} // namespace marnavo
