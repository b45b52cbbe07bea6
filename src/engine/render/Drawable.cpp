/*
 * Enters each drawable in the culling grid for as long as it lives, and works out the transform
 * that places it on the target.
 */
#include "engine/render/Drawable.h"

#include "engine/render/Camera.h"
#include "engine/render/CullingGrid.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/Node.h"

#include <utility>

namespace marnavo {
namespace {

std::uint32_t drawablesMade = 0;

// The quaternion holds half the angle: for 90 degrees z and w are both about 0.707, atan2 gives 45
// degrees in radians, and doubling restores 90. A rotation with any x or y part counts as no turn.
float TurnOnScreen(const Quat& rotation) {
    const bool aboutZAlone = rotation.x == 0 && rotation.y == 0 && rotation.z != 0;
    return aboutZAlone ? 2 * std::atan2(rotation.z, rotation.w) / radiansPerDegree : 0;
}

} // namespace

Drawable::Drawable() : _serial(drawablesMade++), _layer(SortingLayers::defaultName) {
    CullingGrid::instance().Add(*this);
}

Drawable::~Drawable() {
    CullingGrid::instance().Remove(*this);
}

void Drawable::SetSortingLayer(std::string name) {
    _layerRank = SortingLayers::RankOf(name);
    _layer = std::move(name);
}

Affine Drawable::Place(const Projection& view) const {
    const Node& owner = node();
    if (!facesCamera)
        return view.PlaneToPixels(owner.localToWorld());

    // The exchange notes the new version as it compares, so scale and turn are worked out once per
    // version. Position and zoom are applied afresh below, as they depend on the view.
    if (const std::uint32_t version = owner.placementVersion(); std::exchange(_uprightVersion, version) != version)
        _upright = Affine::Placing({}, TurnOnScreen(owner.localRotation()), owner.worldScale().xy());
    return {_upright.xAxis * view.pixelsPerUnit, _upright.yAxis * view.pixelsPerUnit, view.ToPixels(owner.position())};
}

} // namespace marnavo
