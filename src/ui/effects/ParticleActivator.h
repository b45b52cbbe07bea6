#pragma once

#include "base/Event.h"
#include "core/QovrelObject.h"

namespace marnavo {

// An effect of particle systems, each a node whose burst plays when it is switched on (a ParticleRenderer in the
// world, a ParticleGraphic in the interface). A start always runs the whole effect, also over one still playing.
class ParticleEffect : public QovrelObject {
public:
    std::vector<Ref<Node>> particleObjects;
    // One of them, at random, for each system as it starts.
    std::vector<std::string> particleSoundClips;

    void StartParticleEmission();
    // Stops the effect at once and forgets the end that a start planned. Sounds already planned still play.
    void DeactivateParticleObjects();

protected:
    // When the longest of the systems has run its course.
    virtual void OnEmissionEnd() = 0;
    // An effect cut short by its screen closing does not go on when the screen opens again.
    void OnDisabled() override { DeactivateParticleObjects(); }

private:
    void PlayParticleSound();

    Timer end;
};

// An effect in the world or on a screen, which opens with a sound and tells when it is over.
class ParticleActivator : public ParticleEffect {
public:
    std::string openingSoundClip;
    // Start whenever the node is switched on.
    bool playOnEnable = true;
    Event<ParticleActivator*> OnEmissionFinished;

    // The opening sound, then the effect.
    void StartParticleSystem();
    // Stops the effect and tells those who wait for its end.
    void FinishEmission();

protected:
    void OnEnabled() override;
    void OnEmissionEnd() override { FinishEmission(); }
};

// An effect inside a popup.
class UIParticleActivator : public ParticleEffect {
protected:
    void OnEmissionEnd() override { DeactivateParticleObjects(); }
};

} // namespace marnavo
