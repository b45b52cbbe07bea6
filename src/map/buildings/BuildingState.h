#pragma once

#include "base/EnumNames.h"

namespace marnavo {

// `opening` is finished and waits for the player's tap.
MARNAVO_ENUM(BuildingState, none = -1, normal, underConstruction, opening, preview = 4);

} // namespace marnavo
