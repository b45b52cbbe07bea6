/*
 * Keeps a node's place relative to its parent and works out its place in the world only when that
 * is read. A setter that changes something marks the node and its descendants stale.
 * localToWorld() then refreshes stale ancestors first, rebuilds the transform from the parent's
 * and raises the version.
 */
#include "engine/scene/Node.h"

#include <utility>

namespace marnavo {

void Node::SetLocalPosition(Vec3 value) {
    if (std::exchange(ownPosition, value) != value)
        InvalidatePlacement();
}

void Node::SetLocalRotation(const Quat& value) {
    if (std::exchange(ownRotation, value) != value)
        InvalidatePlacement();
}

void Node::SetLocalScale(Vec3 value) {
    if (std::exchange(ownScale, value) != value)
        InvalidatePlacement();
}

Quat Node::rotation() const {
    return parentNode ? parentNode->rotation() * ownRotation : ownRotation;
}

Vec3 Node::worldScale() const {
    return parentNode ? parentNode->worldScale().Scaled(ownScale) : ownScale;
}

void Node::SetPosition(Vec3 value) {
    SetLocalPosition(parentNode ? parentNode->ToLocal(value) : value);
}

void Node::SetRotation(const Quat& value) {
    // With the parent turned 30 degrees and 90 asked for about the same axis, the local rotation
    // becomes 60.
    SetLocalRotation(parentNode ? parentNode->rotation().inverse() * value : value);
}

const Transform& Node::localToWorld() const {
    if (std::exchange(worldIsStale, false)) {
        const Transform local = Transform::From(ownPosition, ownRotation, ownScale);
        worldTransform = parentNode ? parentNode->localToWorld() * local : local;
        ++worldVersion;
    }
    return worldTransform;
}

std::uint32_t Node::placementVersion() const {
    localToWorld();
    return worldVersion;
}

// The descendants of a stale node are stale already.
void Node::InvalidatePlacement() {
    // Reading a node refreshes its ancestors too, so the walk can stop here without missing a
    // fresh node further down.
    if (std::exchange(worldIsStale, true))
        return;
    if (placementWatched && placementChanged)
        placementChanged(*this);
    for (const auto& each : ownedChildren)
        each->InvalidatePlacement();
}

} // namespace marnavo
