#pragma once

#include "base/EnumNames.h"

namespace marnavo {

// The state of a list's row.
MARNAVO_ENUM(ItemStates, normal, down, selected, disabled);

} // namespace marnavo
