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
};

} // namespace marnavo
