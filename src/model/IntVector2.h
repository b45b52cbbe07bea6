#pragma once

#include <string>

namespace marnavo {

// A place on the ground, or a size, in whole tiles or world units.
struct IntVector2 {
    int x = 0;
    int z = 0;

    bool operator==(const IntVector2&) const = default;
    std::string ToString() const { return "( " + std::to_string(x) + " , " + std::to_string(z) + " )"; }
};

} // namespace marnavo
