#pragma once

#include "engine/scene/Node.h"

namespace marnavo {

// Swells from nothing to that scale, after a short wait.
void PopBalloon(Node& balloon, float fullScale);
// Shrinks to nothing, and is then switched off.
void ShrinkBalloon(Node& balloon);

} // namespace marnavo
