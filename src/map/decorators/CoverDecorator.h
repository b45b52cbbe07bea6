#pragma once

#include "map/decorators/MapElementDecorator.h"

namespace marnavo {

class ParticleActivator;

// The scaffolding of a building that is being raised, the ribbon of one that waits to be opened, and the confetti.
class CoverDecorator : public BuildingDecorator {
protected:
    void OnStart() override;
    void ChangeState(BuildingState newState) override;
    // A cover fits its footprint either way round.
    void Flip(bool /*flip*/) override {}

private:
    // Confetti once the ribbon is cut, gone when it has flown.
    void Celebrate();
    void Particle_OnEmissionFinished(ParticleActivator* sender);
};

} // namespace marnavo
