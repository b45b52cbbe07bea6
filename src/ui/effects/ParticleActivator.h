#pragma once

#include "engine/render/Particles.h"
#include "engine/widgets/Graphic.h"

namespace marnavo {

// A burst of particles from the middle of its node, over the interface.
class ParticleActivator : public Graphic {
public:
    explicit ParticleActivator(ParticleStyle style) { burst.style = std::move(style); }

    std::string openingSoundClip;

    void StartParticleSystem();
    void Draw(const Paint& paint) const override;

private:
    void OnFrame() override;
    void OnDisabled() override { playing = false; }

    ParticleBurst burst;
    bool playing = false;
};

} // namespace marnavo
