#pragma once

#include "net/thrift/EventRecords.h"

#include <functional>

namespace marnavo {

// A queued game event. Only its NetworkEvent reaches the wire.
struct ObservableNetworkEvent : NetworkEvent {
    bool instant = false;
    std::function<void()> sentCallback;
    std::function<void()> receivedCallback;
};

} // namespace marnavo
