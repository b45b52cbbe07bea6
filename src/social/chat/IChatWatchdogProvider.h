#pragma once

#include "base/Task.h"
#include "core/events/ChatEvent.h"

namespace marnavo {

// A channel that hears every event of the connection to the broker, and keeps what concerns its own topic. Every event
// reaches it on the main thread.
class IChatWatchdogProvider {
public:
    virtual ~IChatWatchdogProvider() = default;

    // Registers with the watchdog. It subscribes no topic.
    virtual Task<> Subscribe() = 0;
    virtual void OnMqttDisconnected() = 0;
    virtual void OnChatMessageReceived(const ChatEvent::ChatMessageEventArgs& args) = 0;
    virtual void OnUserGeneralNotificationReceived(const MqttMessage& message) = 0;
    // After the client has subscribed its topics again.
    virtual void OnMqttConnected() = 0;
    virtual void OnShipDataReceived(const ChatEvent::ShipDataArgs& args) = 0;
    virtual void OnCoopDataReceived(const ChatEvent::CoopDataArgs& args) = 0;
    virtual void OnMqttConnectionAttemptFailed() = 0;
};

} // namespace marnavo
