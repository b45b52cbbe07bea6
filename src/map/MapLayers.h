#pragma once

#include "base/Math.h"

#include <string>

namespace marnavo {

// The map's sorting layers. Between the floors and what is held lies one layer for each row of tiles on the screen.
struct MapLayers {
    static constexpr char ground[] = "Ground";
    static constexpr char water[] = "Water";
    static constexpr char floor[] = "Floor";
    static constexpr char displaced[] = "Displaced";
    static constexpr char sky[] = "Sky";
    static constexpr char balloon[] = "Balloon";

    // Within the layer of a building, whose body is at 0.
    static constexpr int arrowsOrder = -2;
    static constexpr int outlineOrder = -1;
    static constexpr int coverOrder = 1;

    static void Define();
    // Greater is nearer.
    static int Depth(Vec3 position);
    static std::string AtDepth(int depth) { return "Layer" + std::to_string(depth); }
    static std::string At(Vec3 position) { return AtDepth(Depth(position)); }
};

} // namespace marnavo
