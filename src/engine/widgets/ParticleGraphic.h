#pragma once

#include "engine/render/Particles.h"
#include "engine/widgets/Graphic.h"

namespace marnavo {

// A burst of particles from the middle of its node, over the interface. It plays each time it is switched on.
class ParticleGraphic : public Graphic {
public:
    explicit ParticleGraphic(ParticleStyle style) { burst.style = std::move(style); }

    const ParticleStyle& style() const { return burst.style; }

    void Draw(const Paint& paint) const override;

private:
    void OnEnabled() override { burst.Restart(); }
    void OnFrame() override;

    ParticleBurst burst;
};

} // namespace marnavo
