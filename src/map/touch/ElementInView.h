#pragma once

#include "map/MapElement.h"

namespace marnavo {

// Whether the element's picture stands between the camera and that point of the ground.
bool Covers(const MapElement& element, Vec3 groundPoint);

// What the player means by touching there: the building on that tile; for bare ground or a road, a building whose
// walls or roof are seen in front of it; else the road.
Ref<MapElement> ElementInView(Vec3 groundPoint);

} // namespace marnavo
