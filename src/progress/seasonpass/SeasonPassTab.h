#pragma once

#include "base/EnumNames.h"

namespace marnavo {

// The tabs of the season pass screen, by their place in its strip.
MARNAVO_ENUM(SeasonPassTab, Quest, PassRoad, Perks);

} // namespace marnavo
