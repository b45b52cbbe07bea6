#pragma once

#include "base/EnumNames.h"

namespace marnavo {

MARNAVO_ENUM(CharState, none = -1, walking, standing, happy);
// Along -z, -x, +z and +x.
MARNAVO_ENUM(MoveDirection, front, right, back, left);
MARNAVO_ENUM(MoveState, idle, walk);
MARNAVO_ENUM(ArrivalState, none = -1, arriving, arrived, leaving, left);

} // namespace marnavo
