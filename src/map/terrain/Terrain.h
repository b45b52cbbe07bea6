#pragma once

#include "base/Math.h"
#include "engine/scene/Node.h"

namespace marnavo {

// The land as it is seen: grass, water and sand, and the mountains and woods that content/terrain has scattered.
void BuildTerrain(Node& terrain);

// The point of the world at a place of the shipped tile grid, in tiles from its low corner. The grid is centred on
// the world's origin, so a place of content/city/terrain.txt given so holds on any land that begins with that map.
Vec3 PlaceOnLand(Vec2 tile);

} // namespace marnavo
