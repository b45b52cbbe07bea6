#pragma once

#include "map/MapElement.h"

#include <functional>
#include <optional>

namespace marnavo {

// Whether the element's picture stands between the camera and that point of the ground.
bool Covers(const MapElement& element, Vec3 groundPoint);

// On the screen, around the element's body as drawn now; empty for one without a picture.
std::optional<Rect> DrawnRect(const MapElement& element);

// Tells whether the element, moved to a place of the ground, would stand mostly clear of the pictures of the buildings
// in front of it there, as a building that the player is led to should.
std::function<bool(Vec3 place)> InPlainSight(const MapElement& element);

// What the player means by touching there. A building is always meant by its own tiles, so that none can be hidden
// out of reach; bare ground, a road or a decoration gives way to the walls or the roof that are seen in front of it.
Ref<MapElement> ElementInView(Vec3 groundPoint);

} // namespace marnavo
