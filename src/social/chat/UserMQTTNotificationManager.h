#pragma once

#include "core/LoadingStateHandler.h"
#include "social/chat/IChatWatchdogProvider.h"
#include "social/chat/UserMQTTNotifType.h"

namespace marnavo {

// The player's private channel, on which the server sends small notices.
class UserMQTTNotificationManager : public LoadingStateHandler, public IChatWatchdogProvider {
public:
    using UserMQTTNotifType = marnavo::UserMQTTNotifType;

    static inline ChatEvent::UsreGeneralNotificationReceived& GeneralNotificationReceived =
        ChatEvent::userNotificationReceived;

    static std::string chatTopic();

    Task<> Subscribe() override;
    void OnUserGeneralNotificationReceived(const MqttMessage& message) override;
    void OnMqttDisconnected() override {}
    void OnChatMessageReceived(const ChatEvent::ChatMessageEventArgs&) override {}
    void OnMqttConnected() override {}
    void OnShipDataReceived(const ChatEvent::ShipDataArgs&) override {}
    void OnCoopDataReceived(const ChatEvent::CoopDataArgs&) override {}
    void OnMqttConnectionAttemptFailed() override {}

protected:
    Task<> OnLoaderKilled() override;

private:
    // A payload that does not read, or has no type, is dropped silently.
    void HandleUserGeneralNotification(const MqttMessage& message);
};

} // namespace marnavo
