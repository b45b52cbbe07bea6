/*
 * Advances the burst by each frame's time and draws it, until it has finished; OnEnabled starts it
 * again.
 */
#include "engine/widgets/ParticleGraphic.h"

#include "engine/scene/World.h"

namespace marnavo {

void ParticleGraphic::Draw(const Paint& paint) const {
    if (!burst.finished())
        burst.Draw(paint.list, paint.toPixels, paint.color);
}

void ParticleGraphic::OnFrame() {
    if (!burst.finished())
        burst.Advance(Seconds(DeltaTime()));
}

} // namespace marnavo
