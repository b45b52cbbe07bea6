#pragma once

#include "engine/scene/Node.h"

namespace marnavo {

// Adds the camera, the land and the managers of the city to the main scene. List it before the HUD.
void BuildMap(Node& scene);

} // namespace marnavo
