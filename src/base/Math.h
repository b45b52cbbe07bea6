/*
 * Vectors, rectangles, colors, rotations and affine maps as plain aggregates whose arithmetic
 * returns new values. Transform::From combines a position, a Quat and a scale into the images of
 * the three axes plus an origin; from there Vector, Point and products are sums of scaled axes.
 * Products of Quats and of Transforms apply the right operand first, so a parent's map stands to
 * the left of its child's. Comparisons are exact, float by float, so results reached by different
 * arithmetic may compare unequal.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

// The world has x to the right, y up and z away from the viewer; the screen has its origin at the bottom left.
// Angles are in degrees.
namespace marnavo {

constexpr float radiansPerDegree = std::numbers::pi_v<float> / 180;

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

// Not clamped: t outside 0 to 1 overshoots.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    // T needs +, - and a product with a float, so vectors and colors work as well as floats. From
    // 10 to 20, t = 1.5 gives 25. Rounding can leave the result at t = 1 slightly off `to`.
    return from + (to - from) * t;
}

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 v) const { return {x + v.x, y + v.y}; }
    constexpr Vec2 operator-(Vec2 v) const { return {x - v.x, y - v.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 v) { return *this = *this + v; }
    constexpr Vec2& operator-=(Vec2 v) { return *this = *this - v; }
    constexpr Vec2& operator*=(float factor) { return *this = *this * factor; }
    constexpr bool operator==(const Vec2&) const = default;

    // Axis by axis.
    constexpr Vec2 Scaled(Vec2 v) const { return {x * v.x, y * v.y}; }
    constexpr float Dot(Vec2 v) const { return x * v.x + y * v.y; }
    constexpr float squaredLength() const { return Dot(*this); }
    float length() const { return std::sqrt(squaredLength()); }
    // A zero vector stays zero, which avoids a division by 0; callers that need a direction must
    // check for it.
    Vec2 normalized() const { return length() > 0 ? *this / length() : Vec2(); }

    // No range check: an index other than 0 selects y.
    constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : y; }
};

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    static constexpr Vec3 From(Vec2 v, float z = 0) { return {v.x, v.y, z}; }
    static constexpr Vec3 Uniform(float value) { return {value, value, value}; }

    constexpr Vec3 operator+(Vec3 v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr Vec3 operator-(Vec3 v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    constexpr Vec3 operator/(float divisor) const { return {x / divisor, y / divisor, z / divisor}; }
    constexpr Vec3& operator+=(Vec3 v) { return *this = *this + v; }
    constexpr Vec3& operator-=(Vec3 v) { return *this = *this - v; }
    constexpr Vec3& operator*=(float factor) { return *this = *this * factor; }
    constexpr bool operator==(const Vec3&) const = default;

    constexpr Vec2 xy() const { return {x, y}; }
    constexpr Vec3 Scaled(Vec3 v) const { return {x * v.x, y * v.y, z * v.z}; }
    constexpr float Dot(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
    // The order matters: x cross y gives z, and y cross x gives -z. Parallel vectors give zero.
    constexpr Vec3 Cross(Vec3 v) const { return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x}; }
    constexpr float squaredLength() const { return Dot(*this); }
    float length() const { return std::sqrt(squaredLength()); }
    Vec3 normalized() const { return length() > 0 ? *this / length() : Vec3(); }

    // No range check: an index other than 0 or 1 selects z.
    constexpr float& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
    constexpr float operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
};

// (x, y) is the bottom left corner.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    // The corners are not sorted. When max lies below min the size comes out negative, and
    // Intersection relies on that to express that nothing is shared.
    static constexpr Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + width, y + height}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    // Negative sizes count as empty, not just zero ones.
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    // The left and bottom edges belong to the rectangle, the right and top ones do not, so a point
    // on the border between two adjoining rectangles is in one of them.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    // Touching is not overlapping: spans 0 to 2 and 2 to 4 share a width of 0, which is empty.
    constexpr bool Overlaps(const Rect& other) const { return !Intersection(other).empty(); }
    // Takes the larger of the minimums and the smaller of the maximums. Spans 0 to 2 and 5 to 6
    // give x = 5 and width -3, so test the result with empty() before using its size.
    constexpr Rect Intersection(const Rect& other) const {
        return Between({std::max(x, other.x), std::max(y, other.y)},
                       {std::min(max().x, other.max().x), std::min(max().y, other.max().y)});
    }
    constexpr bool operator==(const Rect&) const = default;
};

// Channels from 0 to 1, not premultiplied. The default is opaque white.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // Red sits in the highest of the three bytes: 0xFF8000 gives r = 1, g = 128 / 255, about 0.5,
    // and b = 0. Bits above the lower 24 are ignored, so alpha has to come through its own
    // parameter.
    static constexpr Color Rgb(std::uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 0xFF) / 255.0f, (rgb >> 8 & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Sums and differences include alpha and are not clamped, so intermediate values may leave 0
    // to 1. Lerp depends on this, as its difference can be negative.
    constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr bool operator==(const Color&) const = default;
};

// A rotation.
struct Quat {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    // About z, then x, then y. On the screen a positive z turns counter-clockwise.
    static Quat Euler(Vec3 degrees);

    // Each from 0 up to 360.
    Vec3 eulerAngles() const;
    // Negating the axis reverses the turn. This equals the inverse for unit length only, since
    // nothing is divided by the squared length.
    constexpr Quat inverse() const { return {-x, -y, -z, w}; }
    // `other` first, then this.
    Quat operator*(const Quat& other) const;
    Vec3 operator*(Vec3 v) const;
    // A Quat and its negation turn vectors alike but compare unequal.
    constexpr bool operator==(const Quat&) const = default;
};

// An affine map from a local space to an outer one, given by where it takes the axes and the origin.
struct Transform {
    // The axes carry rotation and scale together, so they need not have length 1 or be at right
    // angles.
    Vec3 right{1, 0, 0};
    Vec3 up{0, 1, 0};
    Vec3 forward{0, 0, 1};
    Vec3 origin;

    static Transform From(Vec3 position, const Quat& rotation, Vec3 scale);

    // For directions and offsets: the origin is left out, so moving the space does not change
    // them. Positions go through Point.
    constexpr Vec3 Vector(Vec3 v) const { return right * v.x + up * v.y + forward * v.z; }
    constexpr Vec3 Point(Vec3 p) const { return Vector(p) + origin; }
    // `inner` first, then this.
    constexpr Transform operator*(const Transform& inner) const {
        // The inner axes are directions and the inner origin is a position, hence Vector for the
        // former and Point for the latter.
        return {Vector(inner.right), Vector(inner.up), Vector(inner.forward), Point(inner.origin)};
    }
    // An axis that is scaled to nothing maps back to 0.
    Transform inverse() const;
    constexpr bool operator==(const Transform&) const = default;
};

} // namespace marnavo
