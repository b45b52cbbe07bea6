#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Roster.h"

#include <optional>

namespace marnavo {

// A box in its node's space that rays can hit while it is running. It may be flat.
class Collider : public Component, public Roster<Collider> {
public:
    explicit Collider(Vec3 size = {1, 1, 1}, Vec3 center = {}) : size(size), center(center) {}

    Vec3 size;
    Vec3 center;

    // How far along the ray the box begins. Empty when it is missed, or when the ray starts inside it.
    std::optional<float> DistanceAlong(const Ray& ray) const;
};

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point;
    float distance = 0;
};

// The nearest collider on the ray.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = 100);

} // namespace marnavo
