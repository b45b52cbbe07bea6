/*
 * Draws numbers and names from one seeded generator, which each draw advances, so a replay must
 * draw in the same order.
 */
#include "sandbox/Dice.h"

#include "base/Arithmetic.h"

#include <algorithm>

namespace marnavo::sandbox {

Dice::Dice(std::int64_t seed) : generator(static_cast<std::uint64_t>(seed)) {}

int Dice::Below(int limit) {
    return static_cast<int>(generator() % std::max(limit, 1));
}

int Dice::Between(int least, int most) {
    return least + Below(std::max(most - least, 0) + 1);
}

std::string Dice::Draw(std::vector<std::string>& names) {
    // The last name fills the gap, so the remaining names change order.
    std::swap(names[Below(CountOf(names))], names.back());
    std::string name = std::move(names.back());
    names.pop_back();
    return name;
}

} // namespace marnavo::sandbox
