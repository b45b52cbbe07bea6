#pragma once

#include "base/Seconds.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

#include <vector>

namespace marnavo {

// One burst of particles. Lengths are in the units of whoever draws it, and angles count from the right.
struct ParticleStyle {
    SpritePtr sprite;
    int count = 24;
    Seconds startDelay{0};
    // The longest life of a particle. Each shrinks and fades towards the end of its own.
    Seconds lifetime{1};
    float size = 0.1f;
    float speed = 1;
    float direction = 90;
    float spread = 360;
    float gravity = 0;
    // In degrees a second, either way round.
    float spin = 0;
    // Each particle takes one at random.
    std::vector<Color> colors{Color()};
};

// The particles of one burst. Each flies on a fixed arc, so a frame costs nothing until it is drawn.
class ParticleBurst {
public:
    ParticleStyle style;

    void Restart();
    void Advance(Seconds span) { _age += span; }
    bool finished() const { return _age >= style.startDelay + style.lifetime; }

    Rect bounds() const;
    void Draw(DrawList& list, const Affine& toPixels, Color tint = {}) const;

private:
    struct Particle {
        Vec2 velocity;
        float lifetime;
        float size;
        float spin;
        Color color;
    };

    std::vector<Particle> _particles;
    Seconds _age{0};
};

// A burst in the world. It plays each time it is switched on.
class ParticleRenderer : public Drawable {
public:
    explicit ParticleRenderer(ParticleStyle style) { _burst.style = std::move(style); }

    const ParticleStyle& style() const { return _burst.style; }

    Rect bounds() const override { return _burst.bounds(); }
    void Draw(DrawList& list, const Affine& toPixels) const override { _burst.Draw(list, toPixels); }

private:
    void OnEnabled() override { _burst.Restart(); }
    void OnFrame() override;

    ParticleBurst _burst;
};

} // namespace marnavo
