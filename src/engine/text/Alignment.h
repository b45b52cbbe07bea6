#pragma once

#include "base/Math.h"

namespace marnavo {

// Where content sits in a larger rectangle.
enum class Alignment {
    upperLeft,
    upperCenter,
    upperRight,
    middleLeft,
    middleCenter,
    middleRight,
    lowerLeft,
    lowerCenter,
    lowerRight
};

// 0, 0.5 or 1 on each axis, counted from the left and from the top.
constexpr Vec2 FractionsOf(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    const int row = index / 3;
    return {static_cast<float>(index % 3) / 2, static_cast<float>(row) / 2};
}

// Left for right and right for left.
constexpr Alignment Mirrored(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return static_cast<Alignment>(index - index % 3 + 2 - index % 3);
}

} // namespace marnavo
