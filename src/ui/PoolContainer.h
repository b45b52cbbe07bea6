#pragma once

#include "engine/scene/Node.h"

namespace marnavo {

// A node of the main scene, outside every canvas, under which idle objects wait without being drawn or hit.
// It is made on first use and goes with the scene.
Node& PoolContainer(const std::string& name);

} // namespace marnavo
