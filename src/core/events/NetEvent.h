/*
 * Names the events that follow a network event from being added, through the sending of its batch,
 * to the reply. All three are UniqueEvents, so a method subscribed twice for one receiver is still
 * called once.
 */
#pragma once

#include "core/events/UniqueEvent.h"
#include "net/thrift/RecordsFwd.h"

namespace marnavo {

class NetworkManager;
struct ObservableNetworkEvent;

struct NetEvent {
    struct NetworkEventAddedArgs {
        std::shared_ptr<ObservableNetworkEvent> nevent;
    };
    using NetworkEventAddedHandler = UniqueEvent<NetworkManager*, const NetworkEventAddedArgs&>;

    struct NetworkEventsSentArgs {
        std::shared_ptr<NetworkEventBatch> eventBatch;
    };
    using NetworkEventsSentHandler = UniqueEvent<NetworkManager*, const NetworkEventsSentArgs&>;

    struct NetworkReceivedEventArgs {
        // Null when the reply had no body.
        std::shared_ptr<NetworkResultData> data;
    };
    using NetworkReceivedEventHandler = UniqueEvent<NetworkManager*, const NetworkReceivedEventArgs&>;
};

} // namespace marnavo
