/*
 * Draws a building's body in the skin of its level, with a tint, a pulse and an outline that
 * follow its state and selection. An ordinary body binds itself in OnStart; an outline waits until
 * ShowOutline moves it under the borrower, gives it the owner and refreshes it. State changes and
 * selections both end in ResetAnimation, which derived decorators replace to pick their own
 * animation.
 */
#include "map/decorators/BodyDecorator.h"

#include "base/Strings.h"
#include "core/AppController.h"
#include "core/resources/ResourceManager.h"
#include "engine/tween/Tween.h"
#include "map/MapLayers.h"
#include "map/buildings/Building.h"
#include "model/BuildingsRules.h"

namespace marnavo {
namespace {

// Over a site that the player has yet to repair.
constexpr Color dust{0.7f, 0.66f, 0.62f, 1};

} // namespace

void BodyDecorator::OnStart() {
    // An outline is bound by whoever borrows it.
    if (isOutline || !owner->assetRules().hasBody)
        return;
    if (owner->isStationary)
        Select(building().selected(), true);
    BuildingDecorator::OnStart();
}

void BodyDecorator::Refresh() {
    // The skeleton comes first, because the skin, the colour and the animation are all set on it.
    LoadSkeleton(owner->typeString, isOutline);
    ShowSkinOfLevel();
    ChangeState(building().state());
    BuildingDecorator::Refresh();
}

void BodyDecorator::ShowSkinOfLevel() {
    ChangeSkin("skin-" + std::to_string(owner->assetRules().GetSkin(building().level())));
}

void BodyDecorator::ChangeState(BuildingState newState) {
    // A preview keeps its colour and its pulse; any other state ends the pulse before the tint is
    // chosen.
    if (newState != BuildingState::preview) {
        EndPulse();
        skeletonAnimation->skeleton.color = building().level() <= 0 && !isOutline ? dust : Color();
    }
    if (newState == BuildingState::opening)
        ShowSkinOfLevel();
    ResetAnimation();
    reservedState = newState;
}

void BodyDecorator::EndPulse() {
    Tween::Stop(node(), TweenKind::value);
    // Stopping the tween leaves the alpha wherever the pulse had brought it, so it is made opaque
    // again.
    skeletonAnimation->skeleton.color.a = 1;
}

void BodyDecorator::ResetAnimation() {
    if (owner->assetRules().hasIdleAnimation)
        skeletonAnimation->SetAnimation("idle", building().state() == BuildingState::normal);
}

void BodyDecorator::Select(bool isSelected, bool isLong) {
    if (isOutline)
        return;
    // Only a short tap on the player's own map brings the outline; a long hold, a deselection or a
    // visit hides it.
    if (outlineTemplate())
        ShowOutline(isSelected && !isLong && !AppController::MAP_VISIT());
    BuildingDecorator::Select(isSelected, isLong);
    if (isSelected)
        Punch();
    if (owner->movable() && building().state() == BuildingState::preview) {
        // The old pulse is ended first, so that repeated selections never run two at once. The new
        // one swings the alpha between 0.5 and 1.
        EndPulse();
        Tween::Value(node(), 0.5f, 1, 1s).Easing(Ease::inOutSine).PingPong().OnStep(this, [this](float alpha) {
            skeletonAnimation->skeleton.color.a = alpha;
        });
    }
}

void BodyDecorator::ShowOutline(bool shown) {
    if (!shown) {
        // Another building may have taken it meanwhile.
        if (outline && outline->node().parent() == &node())
            outline->node().SetActive(false);
        return;
    }
    outline =
        ResourceManager::InstantiatePrefab<BodyDecorator>(outlineTemplate(), PrefabType::buildings, true, &node());
    outline->node().SetParent(node());
    outline->node().SetActive(true);
    // The new owner must be set before Refresh, which reads the type, level and state from it.
    outline->ChangeOwner(*owner);
    outline->Refresh();
    // Both start over, so that they move as one.
    ResetAnimation();
}

// No skeleton is loaded here. A typeString of "sandBlock" would give the skin "sand-1x1".
void BlockDecorator::Refresh() {
    const bool isFixed = owner->type == MapElementType::fixedBlock;
    ChangeSkin((isFixed ? "stony" : Replace(owner->typeString, "Block", "")) + "-1x1");
    BuildingDecorator::Refresh();
}

void BlockDecorator::ChangeState(BuildingState newState) {
    if (newState != BuildingState::preview)
        EndPulse();
}

void BlockDecorator::SortOrder(bool /*displaced*/) {
    skeletonAnimation->SetSortingOrder(MapLayers::Depth(node().position()));
}

} // namespace marnavo
