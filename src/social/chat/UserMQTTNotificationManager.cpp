#include "social/chat/UserMQTTNotificationManager.h"

#include "base/Format.h"
#include "model/Player.h"
#include "net/thrift/InboxRecords.h"
#include "social/chat/ChatWatchdogHandler.h"

namespace marnavo {

std::string UserMQTTNotificationManager::chatTopic() {
    return GetChannelTopic(SubChannelType::General, ToString(_player()->id()));
}

Task<> UserMQTTNotificationManager::OnLoaderKilled() {
    const auto watchdog = ChatWatchdogHandler::instance();
    watchdog->mqttManager().OnGeneralNotificationReceived.Add(
        this, &UserMQTTNotificationManager::HandleUserGeneralNotification);
    co_await watchdog->RequestToSubscribe(chatTopic());
}

void UserMQTTNotificationManager::HandleUserGeneralNotification(const MqttMessage& message) {
    constexpr int noType = -1;
    const auto notification = std::make_shared<UserMQTTNotification>();
    try {
        notification->Read(message.Payload);
    } catch (const WireError&) {
        return;
    }
    if (notification->type != noType)
        GeneralNotificationReceived.RaiseGuarded(this, {notification});
}

} // namespace marnavo
