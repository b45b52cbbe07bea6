/*
 * Shows an obstacle with its own skeleton, and a cover over it while its state counts as being
 * raised. The cover binds nothing on its own start; ExtensionDecorator gives it the owner and
 * refreshes it at each such state.
 */
#include "map/decorators/ExtensionDecorator.h"

#include "core/resources/ResourceManager.h"
#include "map/buildings/Building.h"

namespace marnavo {

void CoverExtensionDecorator::Refresh() {
    SortOrder(false);
    reservedState = building().state();
    ChangeSkin(EnumName(reservedState));
}

void ExtensionDecorator::OnStart() {
    if (owner->type == MapElementType::none)
        return;
    LoadSkeleton(owner->typeString);
    BuildingDecorator::OnStart();
    // Starting raises no state event, so the present state is applied by hand.
    ChangeState(building().state());
}

void ExtensionDecorator::ChangeState(BuildingState newState) {
    if (std::exchange(reservedState, newState) == newState)
        return;
    // It stays hidden through the opening tap, which takes it off the map.
    skeletonAnimation->SetEnabled(newState != BuildingState::opening && !node().parent()->destroyRequested());
    if (!IsBeingRaised(newState)) {
        if (cover)
            cover->node().SetActive(false);
        return;
    }
    if (!cover)
        cover = ResourceManager::InstantiatePrefab<CoverExtensionDecorator>("_CoverExtensionPrefab",
                                                                            PrefabType::buildings, false, &node());
    cover->node().SetActive(true);
    cover->ChangeOwner(*owner);
    cover->Refresh();
}

void ExtensionDecorator::Select(bool isSelected, bool /*isLong*/) {
    if (isSelected)
        Punch();
    // The layer stays that of its place, even for a long selection.
    SortOrder(false);
}

void ExtensionDecorator::ShowAnimation() {
    // The flag stays set until StopAnimation, so calls within the eight seconds neither restart
    // the animal nor add a second timer.
    if (std::exchange(hasAnimation, true))
        return;
    skeletonAnimation->SetAnimation("squirrel", false);
    After(8s, [this] { StopAnimation(); });
}

void ExtensionDecorator::StopAnimation() {
    hasAnimation = false;
    skeletonAnimation->SetAnimation("idle", true);
}

} // namespace marnavo
