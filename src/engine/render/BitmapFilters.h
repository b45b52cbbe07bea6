#pragma once

#include "engine/render/Bitmap.h"

namespace marnavo {

// Gives each transparent pixel the colour of a visible neighbour, so that filtering leaves no dark fringe.
void SpreadEdgeColors(BitmapView bitmap);

void RemoveColor(Bitmap& bitmap);

// The mostly opaque pixels in white, grown by `radius` pixels. The picture needs that much margin.
Bitmap SilhouetteOf(const Bitmap& bitmap, int radius);

} // namespace marnavo
