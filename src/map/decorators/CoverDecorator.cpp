/*
 * Shows a cover over a building while it is under construction or waiting to be opened, and
 * confetti when it leaves the opening state. ChangeState compares the new state with
 * reservedState, so a repeated state does nothing. The cover is created on first need, then hidden
 * and shown again.
 */
#include "map/decorators/CoverDecorator.h"

#include "base/Format.h"
#include "core/resources/ResourceManager.h"
#include "map/buildings/Building.h"
#include "ui/effects/ParticleActivator.h"

namespace marnavo {

void CoverDecorator::OnStart() {
    AddOwnerListeners();
    ChangeState(building().state());
}

void CoverDecorator::ChangeState(BuildingState newState) {
    const BuildingState oldState = std::exchange(reservedState, newState);
    if (oldState == newState)
        return;
    if (oldState == BuildingState::opening)
        Celebrate();

    if (!IsBeingRaised(newState)) {
        if (skeletonAnimation)
            skeletonAnimation->node().SetActive(false);
        return;
    }
    if (!skeletonAnimation)
        skeletonAnimation = ResourceManager::InstantiatePrefab<FixedSkeletonAnimation>(
            "_CoversPrefab", PrefabType::buildings, false, &node());
    skeletonAnimation->node().SetActive(true);
    const IntVector2 size = owner->size();
    // The size is part of the animation's name: a 2 by 3 footprint ends in "2x3", and a side of 15
    // is treated as 13.
    skeletonAnimation->SetAnimation(
        Format("{0}-{1}x{2}", newState, std::clamp(size.x, 1, 13), std::clamp(size.z, 1, 13)), false);
    // OnStart skips Refresh, so a new cover gets its sorting layer here.
    SortOrder(false);
}

void CoverDecorator::Celebrate() {
    const Ref<ParticleActivator> particle =
        ResourceManager::InstantiatePrefab<ParticleActivator>("BuildingParticle", PrefabType::others, false, &node());
    particle->OnEmissionFinished.Add(this, &CoverDecorator::Particle_OnEmissionFinished);
    particle->StartParticleEmission();
}

void CoverDecorator::Particle_OnEmissionFinished(ParticleActivator* sender) {
    sender->node().Destroy();
}

} // namespace marnavo
