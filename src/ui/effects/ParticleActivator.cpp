#include "ui/effects/ParticleActivator.h"

#include "core/resources/SoundManager.h"
#include "engine/scene/World.h"

namespace marnavo {

void ParticleActivator::StartParticleSystem() {
    SoundManager::instance()->Play(openingSoundClip, AudioType::others, 0.8f, true);
    burst.Restart();
    playing = true;
}

void ParticleActivator::Draw(const Paint& paint) const {
    if (playing)
        burst.Draw(paint.list, paint.toPixels, paint.color);
}

void ParticleActivator::OnFrame() {
    burst.Advance(Seconds(DeltaTime()));
    playing = playing && !burst.finished();
}

} // namespace marnavo
