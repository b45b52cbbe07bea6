/*
 * Runs a group of particle nodes as one effect: a start switches them all off and on again, plans
 * a sound for each, and sets one timer for the end of the longest. That timer calls the subclass,
 * which switches the nodes off, and in the activator also raises the finished event.
 */
#include "ui/effects/ParticleActivator.h"

#include "base/Random.h"
#include "core/resources/SoundManager.h"
#include "engine/render/Particles.h"
#include "engine/scene/Node.h"
#include "engine/widgets/ParticleGraphic.h"

namespace marnavo {
namespace {

const ParticleStyle* StyleOf(const Node& system) {
    if (const Ref<ParticleRenderer> world = system.Get<ParticleRenderer>())
        return &world->style();
    if (const Ref<ParticleGraphic> screen = system.Get<ParticleGraphic>())
        return &screen->style();
    return nullptr;
}

void PlaySound(const std::string& name, float volume) {
    if (const Ref<SoundManager> sound = SoundManager::instance(); sound && !name.empty())
        sound->Play(name, AudioType::others, volume, true);
}

} // namespace

void ParticleEffect::StartParticleEmission() {
    // Also cancels the end planned by an earlier start, which would otherwise cut this run short.
    DeactivateParticleObjects();
    Seconds longest{0};
    for (const Ref<Node>& system : particleObjects) {
        if (!system)
            continue;
        system->SetActive(true);
        const ParticleStyle* style = StyleOf(*system);
        const Seconds delay = style ? style->startDelay : 0s;
        After(delay, [this] { PlayParticleSound(); });
        // Delays of 0.2 s and 0.5 s with lifetimes of 1 s and 0.5 s end at 1.2 s and 1 s, so the
        // effect ends after 1.2 s. A system without a style adds nothing here.
        if (style)
            longest = std::max(longest, style->startDelay + style->lifetime);
    }
    end = After(longest, [this] { OnEmissionEnd(); });
}

void ParticleEffect::DeactivateParticleObjects() {
    end.Cancel();
    for (const Ref<Node>& system : particleObjects)
        if (system)
            system->SetActive(false);
}

void ParticleEffect::PlayParticleSound() {
    if (!particleSoundClips.empty())
        PlaySound(
            particleSoundClips[static_cast<std::size_t>(Random::Range(0, static_cast<int>(particleSoundClips.size())))],
            1);
}

void ParticleActivator::StartParticleSystem() {
    PlaySound(openingSoundClip, 0.8f);
    StartParticleEmission();
}

void ParticleActivator::FinishEmission() {
    // Before the event, so that a listener that starts the effect again does not have its new run
    // switched off.
    DeactivateParticleObjects();
    OnEmissionFinished.Raise(this);
}

void ParticleActivator::OnEnabled() {
    if (playOnEnable)
        StartParticleSystem();
}

} // namespace marnavo
