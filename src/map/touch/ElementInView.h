#pragma once

#include "map/MapElement.h"

namespace marnavo {

// Whether the element's picture stands between the camera and that point of the ground.
bool Covers(const MapElement& element, Vec3 groundPoint);

// What the player means by touching there. A building is always meant by its own tiles, so that none can be hidden
// out of reach; bare ground, a road or a decoration gives way to the walls or the roof that are seen in front of it.
Ref<MapElement> ElementInView(Vec3 groundPoint);

} // namespace marnavo
