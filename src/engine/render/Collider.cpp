/*
 * Finds where a ray enters boxes. Each collider takes the ray into its own space and narrows a
 * stretch of distances by its three pairs of faces; Raycast asks the running ones and keeps the
 * nearest, the first visited winning a tie.
 */
#include "engine/render/Collider.h"

#include "engine/scene/Node.h"

#include <limits>

namespace marnavo {

std::optional<float> Collider::DistanceAlong(const Ray& ray) const {
    const Transform& toWorld = node().localToWorld();
    if (toWorld.right.Cross(toWorld.up).Dot(toWorld.forward) == 0)
        return std::nullopt;
    const Transform toLocal = toWorld.inverse();
    const Vec3 origin = toLocal.Point(ray.origin) - center;
    // Not normalized again, so that distances along it stay those of the world ray.
    const Vec3 direction = toLocal.Vector(ray.direction);

    float enters = -std::numeric_limits<float>::infinity();
    float leaves = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float half = std::abs(size[axis]) / 2;
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > half)
                return std::nullopt;
            continue;
        }
        // From -3 with direction 1, a half of 1 gives 2 and 4; a negative direction swaps near and
        // far, hence the min and max.
        const float first = (-half - origin[axis]) / direction[axis];
        const float second = (half - origin[axis]) / direction[axis];
        enters = std::max(enters, std::min(first, second));
        leaves = std::min(leaves, std::max(first, second));
    }
    // Equality keeps a flat box, which is entered and left at the same distance.
    return enters >= 0 && enters <= leaves ? std::optional(enters) : std::nullopt;
}

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) {
    std::optional<RaycastHit> nearest;
    Collider::ForEach([&](Collider& collider) {
        const auto distance = collider.running() ? collider.DistanceAlong(ray) : std::nullopt;
        if (distance && *distance <= maxDistance && (!nearest || *distance < nearest->distance))
            nearest = RaycastHit{collider, ray.At(*distance), *distance};
    });
    return nearest;
}

} // namespace marnavo
