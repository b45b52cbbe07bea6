#pragma once

#include "base/Math.h"

namespace marnavo {

// A mapping of the plane, given by where it takes the two unit axes and the origin.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin{0, 0};

    // Scales, then turns counter-clockwise, then moves.
    static Affine Placing(Vec2 position, float degrees = 0, Vec2 scale = {1, 1}) {
        if (degrees == 0)
            return {{scale.x, 0}, {0, scale.y}, position};
        const float radians = degrees * radiansPerDegree;
        const float cosine = std::cos(radians);
        const float sine = std::sin(radians);
        return {{cosine * scale.x, sine * scale.x}, {-sine * scale.y, cosine * scale.y}, position};
    }

    static Affine Scaling(float x, float y) { return {{x, 0}, {0, y}, {0, 0}}; }

    Vec2 MapVector(Vec2 v) const { return {xAxis.x * v.x + yAxis.x * v.y, xAxis.y * v.x + yAxis.y * v.y}; }
    Vec2 MapPoint(Vec2 p) const { return MapVector(p) + origin; }

    // The smallest upright rectangle around the mapped one.
    Rect MapBounds(const Rect& rect) const {
        const Vec2 centre = MapPoint(rect.center());
        const float width = std::abs(xAxis.x * rect.width) + std::abs(yAxis.x * rect.height);
        const float height = std::abs(xAxis.y * rect.width) + std::abs(yAxis.y * rect.height);
        return {centre.x - width / 2, centre.y - height / 2, width, height};
    }

    // `inner` is applied first.
    Affine operator*(const Affine& inner) const {
        return {MapVector(inner.xAxis), MapVector(inner.yAxis), MapPoint(inner.origin)};
    }
};

} // namespace marnavo
