/*
 * Names the events of ships, of their elements and of the harbour chat connector. The data and
 * time events send the ship itself, while the connector's events identify a ship by its id.
 */
#pragma once

#include "base/Event.h"
#include "core/events/EventEnums.h"

namespace marnavo {

class HarborChatConnector;
class Ship;
class ShipElement;

struct ShipEvents {
    using UpdateHandler = Event<Ship*>;

    struct ShipStateChangeArgs {
        ShipState newState;
        ShipState oldState;
    };
    using StateChangeHandler = Event<Ship*, const ShipStateChangeArgs&>;

    // The state comes along so that a handler can tell which countdown the seconds belong to.
    struct ShipTimeChangeArgs {
        int countdownRemaining = 0;
        int countdownElapsed = 0;
        int totalTime = 0;
        ShipState state;
    };
    using TimeChangeHandler = Event<Ship*, const ShipTimeChangeArgs&>;

    struct ShipElementStateChangeArgs {
        ShipAnimationState newState;
        ShipAnimationState oldState;
    };
    using ShipElementStateChange = Event<ShipElement*, const ShipElementStateChangeArgs&>;

    // Serves both the finding and the loss of a ship; the two event types are the same, so only
    // the event subscribed to tells which happened.
    struct HarborShipDetectorArgs {
        int shipId = 0;
    };
    using NewHaborShipDetectedHandler = Event<HarborChatConnector*, const HarborShipDetectorArgs&>;
    using HarborShipNoLongerExistHandler = Event<HarborChatConnector*, const HarborShipDetectorArgs&>;
};

} // namespace marnavo
