/*
 * Compares the generator's draws with fixed sequences for several seeds and checks the limits of a
 * range, so a change to seeding or scaling shows up at once.
 */
#include "base/SubtractiveRandom.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace marnavo {
namespace {

// Worked out by hand from the generator's definition; every client must draw the same.
TEST(SubtractiveRandomTest, OneSeedGivesOneSequenceAlsoWhereTheSeedingWraps) {
    // The smallest 32-bit seed has no positive counterpart; it is expected to give the same three
    // samples as the largest seed.
    const struct {
        std::int32_t seed;
        std::vector<std::int32_t> samples;
    } cases[] = {
        {0, {1559595546, 1755192844, 1649316166}},
        {1, {534011718, 237820880, 1002897798}},
        {42, {1434747710, 302596119, 269548474}},
        {std::numeric_limits<std::int32_t>::min(), {1559595546, 1755192844, 1649316172}},
        {std::numeric_limits<std::int32_t>::max(), {1559595546, 1755192844, 1649316172}},
    };
    for (const auto& [seed, samples] : cases) {
        SubtractiveRandom random(seed);
        for (const std::int32_t expected : samples)
            EXPECT_EQ(random.Sample(), expected) << seed;
    }
}

TEST(SubtractiveRandomTest, DrawsStayInTheirRange) {
    SubtractiveRandom random(7);
    const std::vector<std::int32_t> expected{3, 8, 6, 0, 3, 6, 0, 9};
    for (const std::int32_t each : expected)
        EXPECT_EQ(random.Next(0, 10), each);
    for (int draw = 0; draw < 1000; ++draw) {
        // The upper bound is excluded, so the range from 5 to 6 leaves 5 as the one possible draw.
        const std::int32_t value = random.Next(5, 6);
        EXPECT_EQ(value, 5);
    }
}

} // namespace
} // namespace marnavo
