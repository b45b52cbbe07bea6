#pragma once

#include "base/EnumNames.h"

namespace marnavo {

// What a ship at the harbor is doing, as its record and the clock tell.
MARNAVO_ENUM(ShipState, none, noShipCanEnroll, enrolledShipComing, shipIsCanceled, haveShipLoading, shipDeadlinePassed,
             noShipWaiting);

// What a ship on the map is doing.
MARNAVO_ENUM(ShipAnimationState, none = -1, arriving = 1, arrived, leaving, left);

} // namespace marnavo
