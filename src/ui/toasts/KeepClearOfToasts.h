#pragma once

#include "engine/scene/Node.h"

namespace marnavo {

// Marks a part of a screen or popup that a toast must not stand over while it is shown: a title, a field that the
// player types into, a bar that fills as the player watches, a button that the player has come for. A toast that
// stands over a button would take its taps.
//
//     Node& points = Area(page, "points").Height(170);
//     points.Add<KeepClearOfToasts>();
class KeepClearOfToasts : public Component {};

} // namespace marnavo
