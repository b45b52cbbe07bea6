/*
 * Names the map's sorting layers in order and finds the layer number for a position.
 */
#include "map/MapLayers.h"

#include "base/Arithmetic.h"
#include "engine/render/SortingLayers.h"

namespace marnavo {

void MapLayers::Define() {
    constexpr int deepest = 200;
    std::vector<std::string> names{ground, water, floor};
    for (int depth = -deepest; depth <= deepest; ++depth)
        names.push_back(AtDepth(depth));
    names.insert(names.end(), {displaced, sky, balloon, SortingLayers::defaultName});
    SortingLayers::Define(names);
}

int MapLayers::Depth(Vec3 position) {
    // At x 12.5 and z 10 this gives 10; the 200 in Define covers differences up to 50.
    return Truncate<int>((position.x - position.z) * 4);
}

} // namespace marnavo
