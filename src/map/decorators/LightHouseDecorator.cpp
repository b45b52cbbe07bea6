/*
 * Lights or puts out the fire as the coop state changes, starting from idle when the owner is
 * bound.
 */
#include "map/decorators/LightHouseDecorator.h"

#include "social/coop/CoopManager.h"

namespace marnavo {

void LightHouseDecorator::AddOwnerListeners() {
    MapElementDecorator::AddOwnerListeners();
    skeletonAnimation->SetAnimation("idle", true);
    if (const auto coop = _coopManager())
        coop->OnCoopStateChange.Add(this, &LightHouseDecorator::CoopManager_OnCoopStateChange);
}

void LightHouseDecorator::Select(bool isSelected, bool /*isLong*/) {
    if (isSelected)
        Punch();
}

void LightHouseDecorator::CoopManager_OnCoopStateChange(CoopState state) {
    // These two states leave the running animation as it is, so a burning fire burns on until
    // another state arrives.
    if (state == CoopState::WaitingForCollectReward || state == CoopState::WaitingForNextCoopEvent)
        return;
    const bool isLit = state == CoopState::DuringTheEvent || state == CoopState::CollectReward;
    skeletonAnimation->SetAnimation(isLit ? "fire-effect" : "idle", true);
}

} // namespace marnavo
