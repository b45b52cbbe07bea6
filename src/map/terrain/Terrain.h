#pragma once

#include "engine/scene/Node.h"

namespace marnavo {

// The land as it is seen: grass, water and sand, and the mountains and woods that content/terrain has scattered.
void BuildTerrain(Node& terrain);

} // namespace marnavo
