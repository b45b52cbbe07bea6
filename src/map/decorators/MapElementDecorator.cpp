/*
 * Holds what the decorators share: binding to an owner, and keeping layer, mirroring and skin in
 * step with it. OnStart binds and then refreshes, while ChangeOwner only moves the listeners, so
 * its caller refreshes afterwards. The building layer adds state, movement and variation events,
 * and needs an owner that is a Building.
 */
#include "map/decorators/MapElementDecorator.h"

#include "core/resources/ResourceManager.h"
#include "engine/tween/Tween.h"
#include "map/MapLayers.h"
#include "map/buildings/Building.h"

namespace marnavo {

void MapElementDecorator::OnStart() {
    AddOwnerListeners();
    Refresh();
}

void MapElementDecorator::ChangeOwner(MapElement& newOwner) {
    // A lent decorator has no owner the first time. Later the old one must be let go, or its
    // events would still arrive here.
    if (owner)
        RemoveOwnerListeners();
    owner = newOwner;
    AddOwnerListeners();
}

void MapElementDecorator::AddOwnerListeners() {
    owner->Selected.Add(this, &MapElementDecorator::Building_SelectHandler);
}

void MapElementDecorator::RemoveOwnerListeners() {
    owner->Selected.RemoveAll(this);
}

void MapElementDecorator::Refresh() {
    SortOrder(owner->isStationary);
    Resize();
    Flip(IsMirrored(owner->variation));
}

void MapElementDecorator::Select(bool isSelected, bool isLong) {
    // An element that cannot be moved keeps its layer. A movable one is lifted while held, and a
    // short tap or a deselection puts it back.
    if (owner->movable())
        SortOrder(isSelected && isLong);
}

void MapElementDecorator::Punch() {
    Tween::Stop(node(), TweenKind::punch);
    // A punch stopped midway leaves the node shifted and scaled, and the next one would start from
    // there.
    ResetTransform();
    Tween::PunchPosition(node(), {.y = 0.05f}, 0.5s).Easing(Ease::inSine);
    Tween::PunchScale(node(), {.x = 0.1f, .y = 0.1f}, 0.5s).Easing(Ease::inSine);
}

// At rest a decorator sits squarely on its element, wherever that has gone.
void MapElementDecorator::ResetTransform() {
    node().SetLocalPosition({});
    node().SetLocalScale(Vec3::Uniform(1));
}

void MapElementDecorator::Flip(bool flip) {
    if (!skeletonAnimation)
        return;
    skeletonAnimation->skeleton.mirrored = flip;
    // A skeleton that has stopped advancing would not show the new side without this window.
    skeletonAnimation->KeepUpdating(1s);
}

void MapElementDecorator::SortOrder(bool displaced) {
    if (skeletonAnimation)
        skeletonAnimation->SetSortingLayer(displaced ? MapLayers::displaced : MapLayers::At(node().position()));
}

void MapElementDecorator::ChangeSkin(std::string skinName) {
    skeletonAnimation->skeleton.SetSkin(std::move(skinName));
    // The slots are reset after the skin is set, not before, and the short window then lets the
    // result be drawn.
    skeletonAnimation->skeleton.ResetSlots();
    skeletonAnimation->KeepUpdating(0.05s);
}

void MapElementDecorator::LoadSkeleton(const std::string& name, bool isOutline) {
    skeletonAnimation->SetData(ResourceManager::GetSkeleton(name, SkeletonType::world, isOutline));
}

Building& BuildingDecorator::building() const {
    return *owner.As<Building>();
}

bool BuildingDecorator::IsBeingRaised(BuildingState state) {
    return state == BuildingState::underConstruction || state == BuildingState::opening;
}

void BuildingDecorator::AddOwnerListeners() {
    MapElementDecorator::AddOwnerListeners();
    // AddIfAbsent keeps a second binding from doubling the handler.
    building().StateChanged.AddIfAbsent(this, &BuildingDecorator::Building_StateChangeHandler);
    if (owner->movable())
        owner->Move.AddIfAbsent(this, &BuildingDecorator::Move);
    owner->VariationChange.AddIfAbsent(this, &BuildingDecorator::Building_VariationChangeHandler);
}

void BuildingDecorator::RemoveOwnerListeners() {
    MapElementDecorator::RemoveOwnerListeners();
    building().StateChanged.RemoveAll(this);
    owner->Move.RemoveAll(this);
    owner->VariationChange.RemoveAll(this);
}

// In preview the body pulses instead, and nothing is punched.
void BuildingDecorator::Punch() {
    if (building().state() != BuildingState::preview)
        MapElementDecorator::Punch();
}

void BuildingDecorator::Building_VariationChangeHandler(const BuildingEvent::VariationChangeEventArgs& args) {
    Flip(IsMirrored(args.variation));
}

} // namespace marnavo
