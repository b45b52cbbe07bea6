/*
 * Builds and applies rotations and affine maps. Euler angles become a product of three single-axis
 * quaternions, and eulerAngles reads them back from where the rotation takes the axes, so both
 * must keep to the same order of turns. Quaternions are expected to have unit length; with another
 * length the vector product distorts instead of purely rotating.
 */
#include "base/Math.h"

namespace marnavo {
namespace {

Quat AboutAxis(Vec3 axis, float degrees) {
    const float half = degrees * radiansPerDegree / 2;
    const Vec3 v = axis * std::sin(half);
    return {v.x, v.y, v.z, std::cos(half)};
}

float ToDegrees(float radians) {
    const float degrees = radians / radiansPerDegree;
    // -90 becomes 270, while a rounding error such as -0.00005 becomes 0 instead of almost 360.
    return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.0f);
}

// The direction in which a point's coordinate along `axis` grows, given the two other axes.
Vec3 Dual(Vec3 axis, Vec3 second, Vec3 third) {
    // Moving along the other two axes leaves a product with this normal unchanged; dividing by the
    // volume makes one step along `axis` count as 1. An axis of length 2 at right angles to the
    // others gives a vector of length 1/2.
    const Vec3 normal = second.Cross(third);
    if (const float volume = axis.Dot(normal); volume != 0)
        return normal / volume;
    // The three axes lie in one plane, so no true inverse exists. Each axis is then measured on
    // its own, which is exact while the remaining ones are at right angles.
    return axis.squaredLength() > 0 ? axis / axis.squaredLength() : Vec3();
}

} // namespace

Quat Quat::Euler(Vec3 degrees) {
    return AboutAxis({0, 1, 0}, degrees.y) * AboutAxis({1, 0, 0}, degrees.x) * AboutAxis({0, 0, 1}, degrees.z);
}

Vec3 Quat::eulerAngles() const {
    const auto [right, up, forward, origin] = Transform::From({}, *this, Vec3::Uniform(1));
    // Rounding can push the sine slightly past 1, where asin would return NaN.
    const float pitch = ToDegrees(std::asin(std::clamp(-forward.y, -1.0f, 1.0f)));
    // Looking straight up or down, yaw and roll are the same turn.
    if (std::abs(forward.y) > 0.99999f)
        return {pitch, ToDegrees(std::atan2(-right.z, right.x)), 0};
    return {pitch, ToDegrees(std::atan2(forward.x, forward.z)), ToDegrees(std::atan2(right.y, up.y))};
}

Quat Quat::operator*(const Quat& other) const {
    const Vec3 a{x, y, z};
    const Vec3 b{other.x, other.y, other.z};
    const Vec3 v = b * w + a * other.w + a.Cross(b);
    return {v.x, v.y, v.z, w * other.w - a.Dot(b)};
}

Vec3 Quat::operator*(Vec3 v) const {
    const Vec3 axis{x, y, z};
    const Vec3 twice = axis.Cross(v) * 2;
    return v + twice * w + axis.Cross(twice);
}

Transform Transform::From(Vec3 position, const Quat& rotation, Vec3 scale) {
    const Transform scaled{{scale.x, 0, 0}, {0, scale.y, 0}, {0, 0, scale.z}, position};
    if (rotation == Quat())
        return scaled;
    return {rotation * scaled.right, rotation * scaled.up, rotation * scaled.forward, position};
}

Transform Transform::inverse() const {
    const Vec3 a = Dual(right, up, forward);
    const Vec3 b = Dual(up, forward, right);
    const Vec3 c = Dual(forward, right, up);
    // The duals form the rows of the inverse, hence the transposed layout.
    Transform result{{a.x, b.x, c.x}, {a.y, b.y, c.y}, {a.z, b.z, c.z}, {}};
    // A point p maps back as inverse(p - origin), which is the turned p minus the turned origin.
    result.origin = -result.Vector(origin);
    return result;
}

} // namespace marnavo
