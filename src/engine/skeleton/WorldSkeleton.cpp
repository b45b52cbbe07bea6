/*
 * Advances the skeleton by DeltaTime() from OnFrame, which subclasses can override.
 */
#include "engine/skeleton/WorldSkeleton.h"

#include "engine/scene/World.h"

namespace marnavo {

void WorldSkeleton::OnFrame() {
    skeleton.Advance(DeltaTime());
}

} // namespace marnavo
