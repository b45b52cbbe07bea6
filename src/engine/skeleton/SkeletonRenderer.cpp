/*
 * Passes DeltaTime() to the skeleton's Advance whenever OnFrame runs.
 */
#include "engine/skeleton/SkeletonRenderer.h"

#include "engine/scene/World.h"

namespace marnavo {

void SkeletonRenderer::OnFrame() {
    skeleton.Advance(DeltaTime());
}

} // namespace marnavo
