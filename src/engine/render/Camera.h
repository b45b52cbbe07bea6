#pragma once

#include "base/Singleton.h"
#include "engine/render/Affine.h"
#include "engine/scene/Component.h"

namespace marnavo {

struct Ray {
    Vec3 origin;
    // Of length 1.
    Vec3 direction{0, 0, 1};

    Vec3 At(float distance) const { return origin + direction * distance; }
};

// How a camera, where it stands now, lays the world on a target of some size.
struct Projection {
    // The camera's place and its unit axes.
    Transform eye;
    Vec2 targetSize;
    float pixelsPerUnit = 1;

    Vec2 VectorToPixels(Vec3 v) const { return Vec2{v.Dot(eye.right), v.Dot(eye.up)} * pixelsPerUnit; }
    Vec2 ToPixels(Vec3 point) const { return VectorToPixels(point - eye.origin) + targetSize / 2; }
    // Where the x-y plane of a local space lands.
    Affine PlaneToPixels(const Transform& toWorld) const {
        return {VectorToPixels(toWorld.right), VectorToPixels(toWorld.up), ToPixels(toWorld.origin)};
    }
    float DepthOf(Vec3 point) const { return (point - eye.origin).Dot(eye.forward); }

    bool operator==(const Projection&) const = default;
};

// An orthographic view along its node's z axis. It cuts nothing off by distance. Screen points are pixels from the
// bottom left; viewport points run from 0 to 1. The z of either is the distance in front of the camera.
class Camera : public Component, public Singleton<Camera> {
public:
    // Looking down at 45 degrees, with +x running down to the right and +z up to the right.
    static constexpr Vec3 isometricAngles{45, 315, 0};

    // The one that the screen shows, or empty.
    static Ref<Camera> main() { return instance(); }

    // Half the height of the view, in world units.
    float halfHeight = 5;
    Color background{0, 0, 0, 1};

    float aspect() const;
    Projection projection() const;
    Projection projection(Vec2 targetSize) const;

    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ScreenToWorld(Vec2 point, float distance = 0) const;
    Ray ScreenToRay(Vec2 point) const;
    // The point at height 0 that is seen there.
    Vec3 ScreenToGround(Vec2 point) const;
};

} // namespace marnavo
