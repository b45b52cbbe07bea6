#pragma once

#include "base/EnumNames.h"
#include "core/time/TimeManager.h"

namespace marnavo {

MARNAVO_ENUM(ShipState, none, noShipCanEnroll, enrolledShipComing, shipIsCanceled, haveShipLoading, shipDeadlinePassed,
             noShipWaiting);

// The ship that a harbor is waiting for or loading.
struct Ship {
    using State = ShipState;

    int remainingTimeToArrival() const { return TimeManager::GetRemaining(arrivalTime); }
    int remainingTimeToDeadLine() const { return TimeManager::GetRemaining(deadline); }

    State state = State::none;
    // Unix times.
    int arrivalTime = 0;
    int deadline = 0;
};

} // namespace marnavo
