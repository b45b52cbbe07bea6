#pragma once

#include "base/Arithmetic.h"

#include <array>
#include <cstdint>

namespace marnavo {

// The seeded subtractive generator that every client and the server share, so that one seed gives one sequence
// everywhere. Its words are 32-bit signed numbers whose sums and differences wrap, as the server's do.
class SubtractiveRandom {
public:
    static constexpr std::int32_t M = 2147483647;

    explicit SubtractiveRandom(std::int32_t seed) {
        const std::int32_t a = seed == std::numeric_limits<std::int32_t>::min() ? M : (seed < 0 ? -seed : seed);
        std::int32_t mj = WrappingSubtract(161803398, a);
        words[55] = mj;
        std::int32_t mk = 1;
        for (int t = 1; t < 55; ++t) {
            const int x = (21 * t) % 55;
            words[x] = mk;
            mk = WrappingSubtract(mj, mk);
            if (mk < 0)
                mk = WrappingAdd(mk, M);
            mj = words[x];
        }
        for (int round = 0; round < 4; ++round)
            for (int t = 1; t < 56; ++t) {
                words[t] = WrappingSubtract(words[t], words[1 + (t + 30) % 55]);
                if (words[t] < 0)
                    words[t] = WrappingAdd(words[t], M);
            }
    }

    // From 0 up to M - 1.
    std::int32_t Sample() {
        if (++i >= 56)
            i = 1;
        if (++j >= 56)
            j = 1;
        std::int32_t r = WrappingSubtract(words[i], words[j]);
        if (r == M)
            r = M - 1;
        if (r < 0)
            r = WrappingAdd(r, M);
        words[i] = r;
        return r;
    }

    // From lo up to hi - 1, for ranges of at most M.
    std::int32_t Next(std::int32_t lo, std::int32_t hi) {
        const double fraction = static_cast<double>(Sample()) * (1.0 / M);
        return lo + static_cast<std::int32_t>(fraction * (static_cast<double>(hi) - lo));
    }

private:
    std::array<std::int32_t, 56> words{};
    int i = 0;
    int j = 21;
};

} // namespace marnavo
