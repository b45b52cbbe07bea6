#pragma once

#include "core/LoadingStateHandler.h"
#include "core/events/NetEvent.h"
#include "session/ServerMessageType.h"

namespace marnavo {

// Shows the message that the server attaches to its answer to a batch of events, once the screen is clear.
class ServerMessageManager : public LoadingStateHandler {
public:
    using MessageType = ServerMessageType;

protected:
    Task<> OnLoaderKilled() override;

private:
    void NetworkManager_EventsReceived(const NetEvent::NetworkReceivedEventArgs& args);
};

} // namespace marnavo
