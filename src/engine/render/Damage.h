#pragma once

#include "engine/render/DrawList.h"

#include <functional>

namespace marnavo {

// Where a picture that was drawn from `before` must be drawn again to show `now`: around each quad that one list
// has and the other has not, and around every quad of a texture whose pixels have changed in between. The parts are
// whole cells of `cellSize` pixels, joined into a few rectangles of the target, in pixels from its bottom left
// corner. Empty when the two show the same; the whole target when most of it has changed. Small cells keep the parts
// close to what moved, since drawing a pixel again costs the software rasteriser far more than a rectangle more.
std::vector<Rect> Damage(std::span<const DrawList::Batch> before, std::span<const DrawList::Batch> now, Vec2 targetSize,
                         const std::function<bool(const Texture&)>& changed, int cellSize = 8);

} // namespace marnavo
