/*
 * Names the events by which a factory reports a new product state, changed data or a full storage,
 * with itself as sender.
 */
#pragma once

#include "base/Event.h"
#include "core/events/EventEnums.h"

namespace marnavo {

class Factory2;

struct FactoryEvent {
    struct FactoryStateArgs {
        FactoryProductState newState;
        FactoryProductState oldState;
    };
    using WorkingStateChangeHandler = Event<Factory2*, const FactoryStateArgs&>;
    using DataUpdateHandler = Event<Factory2*>;
    using StorageFullHandler = Event<Factory2*>;
};

} // namespace marnavo
