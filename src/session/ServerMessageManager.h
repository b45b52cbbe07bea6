#pragma once

#include "core/LoadingStateHandler.h"
#include "core/events/NetEvent.h"

namespace marnavo {

// Shows the message that the server attaches to its answer to a batch of events, once the screen is clear.
class ServerMessageManager : public LoadingStateHandler {
public:
    // InboxMessage::type
    MARNAVO_NESTED_ENUM(MessageType, MESSAGE_ERROR, MESSAGE_ANNOUNCEMENT, MESSAGE_EVENT_HUNTER, MESSAGE_EVENT_ORDER,
                        MESSAGE_EVENT_OFFER, MESSAGE_EVENT_OFFERCOMPLETED, MESSAGE_EVENT_TASK, MESSAGE_EVENT_REWARD,
                        MESSAGE_EVENT_INVITE_TO_TRIBE, MESSAGE_EVENT_JOIN_REQUEST, MESSAGE_EVENT_GIFT,
                        MESSAGE_EVENT_FRIEND_REQUEST, MESSAGE_EVENT_FRIEND_ACCEPTED, MESSAGE_EVENT_BROADCAST_GIFT,
                        MESSAGE_EVENT_JOIN_RESULT, MESSAGE_EVENT_INVITE_RESULT, MESSAGE_EVENT_MAP_VISIT,
                        MESSAGE_ENTER_YOUR_EMAIL);

protected:
    Task<> OnLoaderKilled() override;

private:
    void NetworkManager_EventsReceived(const NetEvent::NetworkReceivedEventArgs& args);
};

} // namespace marnavo
