/*
 * Carries points between world, screen and viewport through one Projection, which is built anew
 * from the node's current place on each call, so that a moved camera needs no update here.
 * WorldToScreen and ScreenToWorld undo each other by sharing its scale and centre.
 */
#include "engine/render/Camera.h"

#include "engine/render/Display.h"
#include "engine/scene/Node.h"

namespace marnavo {

float Camera::aspect() const {
    return Display::size().x / Display::size().y;
}

Projection Camera::projection() const {
    return projection(Display::size());
}

// The axes lose the node's scale, so only halfHeight zooms: at 5, a target 1000 pixels high gets
// 100 pixels a unit.
Projection Camera::projection(Vec2 targetSize) const {
    const Transform& place = node().localToWorld();
    return {.eye = {place.right.normalized(), place.up.normalized(), place.forward.normalized(), place.origin},
            .targetSize = targetSize,
            .pixelsPerUnit = targetSize.y / (2 * halfHeight)};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Projection view = projection();
    return Vec3::From(view.ToPixels(point), view.DepthOf(point));
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 screen = WorldToScreen(point);
    return {screen.x / Display::size().x, screen.y / Display::size().y, screen.z};
}

Vec3 Camera::ScreenToWorld(Vec2 point, float distance) const {
    const Projection view = projection();
    return view.eye.Point(Vec3::From((point - view.targetSize / 2) / view.pixelsPerUnit, distance));
}

Ray Camera::ScreenToRay(Vec2 point) const {
    return {ScreenToWorld(point), projection().eye.forward};
}

// A level ray has no single crossing with the ground, so its origin is dropped straight down
// instead of dividing by zero.
Vec3 Camera::ScreenToGround(Vec2 point) const {
    const Ray ray = ScreenToRay(point);
    const Vec3 met = ray.direction.y == 0 ? ray.origin : ray.At(-ray.origin.y / ray.direction.y);
    return {met.x, 0, met.z};
}

} // namespace marnavo
