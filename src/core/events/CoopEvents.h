#pragma once

#include "base/Event.h"
#include "core/events/EventEnums.h"

namespace marnavo {

struct CoopEvents {
    using CoopShoutHandler = Event<>;
    using CoopShipFullyDelivered = Event<>;
    using CoopDataUpdateHandler = Event<>;
    using CoopEventFinishHandler = Event<>;
    using CoopScoreChangeHandler = Event<>;
    using CoopNewShipChoosedHandler = Event<>;
    using CoopTribeScoresUpdateHandler = Event<>;
    using CoopStateChangeHandler = Event<CoopState>;
    using CoopElementAnimationStateHandler = Event<ShipAnimationState>;
    using CoopSetStateHandler = Event<>;
    using GoToShipButtonClick = Event<Object*>;

    // Raised by the coop screen as it is given its arguments: the coop manager works its state out again.
    static inline CoopSetStateHandler CoopScreenSetState;
    // Raised by the coop event view before it leaves for the coop ship's screen: the camera goes to the ship.
    static inline GoToShipButtonClick GoToShipButtonClicked;
};

} // namespace marnavo
