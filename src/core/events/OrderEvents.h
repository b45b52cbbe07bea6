#pragma once

#include "base/Any.h"
#include "base/Event.h"
#include "core/events/EventEnums.h"

namespace marnavo {

class Order;
class PortOrder;

// `data` and `payLoad` come from the popup that led to the change, and are null when there was none.
struct PortOrderStateChangeArgs {
    PortOrderState newState;
    PortOrderState oldState;
    Any data;
    Any payLoad;
    // When it changed: a caravan leaves with its last load, and the server dates that by the load's event.
    int time = 0;
};
using StateChangeHandler = Event<PortOrder*, const PortOrderStateChangeArgs&>;

struct OrderStateChangeArgs {
    OrderDeliveryState newState;
    OrderDeliveryState oldState;
    Any data;
};
using OrderStateChangeHandler = Event<Order*, const OrderStateChangeArgs&>;

struct OrderTimeChangeArgs {
    int remaining = 0;
    int elapsed = 0;
    int totalTime = 0;
};
using OrderTimeChangeHandler = Event<Order*, const OrderTimeChangeArgs&>;

} // namespace marnavo
