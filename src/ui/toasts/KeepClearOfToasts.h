#pragma once

#include "engine/scene/Node.h"

namespace marnavo {

// Marks a part of a screen or popup that a toast must not stand over while it is shown: a title, a field that the
// player types into, a bar that fills as the player watches.
//
//     Area(page, "points").node().Add<KeepClearOfToasts>();
class KeepClearOfToasts : public Component {};

} // namespace marnavo
