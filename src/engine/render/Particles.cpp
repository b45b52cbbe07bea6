/*
 * Plays bursts of particles whose motion is a formula of their age. Restart picks each particle's
 * starting values at random, Advance adds only to the shared age, and Draw derives place, size and
 * opacity from it without changing the particles.
 */
#include "engine/render/Particles.h"

#include "base/Random.h"
#include "engine/render/DrawList.h"
#include "engine/scene/World.h"

namespace marnavo {

void ParticleBurst::Restart() {
    _age = 0s;
    _particles.clear();
    // Without colours there is nothing to pick from, so the burst stays empty.
    for (int index = 0; index < style.count && !style.colors.empty(); ++index) {
        // Half the spread lies on either side of the direction: 90 with a spread of 360 gives
        // angles from -90 to 270.
        const float angle = (style.direction + Random::Range(-0.5f, 0.5f) * style.spread) * radiansPerDegree;
        const auto color = static_cast<std::size_t>(Random::Range(0, static_cast<int>(style.colors.size())));
        _particles.push_back(
            {.velocity = Vec2{std::cos(angle), std::sin(angle)} * style.speed * Random::Range(0.4f, 1.0f),
             .lifetime = static_cast<float>(style.lifetime.count()) * Random::Range(0.7f, 1.0f),
             .size = style.size * Random::Range(0.6f, 1.0f),
             .spin = style.spin * Random::Range(-1.0f, 1.0f),
             .color = style.colors[color]});
    }
}

// Takes full speed, life and size, which the random shares never exceed, so the square holds for
// the whole burst. The default style reaches 1 * 1 + 0 + 0.1 = 1.1 each way.
Rect ParticleBurst::bounds() const {
    const auto time = static_cast<float>(style.lifetime.count());
    const float reach = style.speed * time + std::abs(style.gravity) * time * time / 2 + style.size;
    return Rect::Between({-reach, -reach}, {reach, reach});
}

void ParticleBurst::Draw(DrawList& list, const Affine& toPixels, Color tint) const {
    const auto time = static_cast<float>((_age - style.startDelay).count());
    if (!style.sprite || time < 0)
        return;
    const float spriteWidth = style.sprite->bounds().width;
    for (const Particle& particle : _particles) {
        if (time >= particle.lifetime)
            continue;
        constexpr float fadingShare = 0.4f;
        // Full until 60% of the particle's life has passed, then falling evenly to 0: at 80% it is
        // 0.2 / 0.4 = 0.5, which also draws the particle at 0.75 of its size.
        const float strength = Clamp01((1 - time / particle.lifetime) / fadingShare);
        // Dividing by the sprite's width makes the particle's size its width in the drawer's
        // units, whatever the sprite measures.
        const float scale = particle.size / spriteWidth * Lerp(0.5f, 1.0f, strength);
        const Vec2 position = particle.velocity * time - Vec2{0, style.gravity * time * time / 2};
        list.AddSprite(*style.sprite, toPixels * Affine::Placing(position, particle.spin * time, {scale, scale}),
                       Pixel::From(particle.color * tint * Color().WithAlpha(strength)));
    }
}

void ParticleRenderer::OnFrame() {
    _burst.Advance(Seconds(DeltaTime()));
}

} // namespace marnavo
