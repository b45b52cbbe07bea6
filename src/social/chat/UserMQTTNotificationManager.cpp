/*
 * Decodes the notices that arrive on the topic built from the player's id and raises them through
 * GeneralNotificationReceived. When the loader goes, the manager registers with the watchdog
 * before it asks for the topic, so it is already known there once messages come.
 */
#include "social/chat/UserMQTTNotificationManager.h"

#include "base/Format.h"
#include "model/Player.h"
#include "net/mqtt/MqttTypes.h"
#include "net/thrift/InboxRecords.h"
#include "social/chat/ChatWatchdogHandler.h"

namespace marnavo {

std::string UserMQTTNotificationManager::chatTopic() {
    return GetChannelTopic(SubChannelType::General, ToString(_player()->id()));
}

Task<> UserMQTTNotificationManager::Subscribe() {
    ChatWatchdogHandler::instance()->Subscribe(*this);
    return {};
}

Task<> UserMQTTNotificationManager::OnLoaderKilled() {
    co_await Subscribe();
    co_await ChatWatchdogHandler::instance()->RequestToSubscribe(chatTopic());
}

void UserMQTTNotificationManager::OnUserGeneralNotificationReceived(const MqttMessage& message) {
    HandleUserGeneralNotification(message);
}

void UserMQTTNotificationManager::HandleUserGeneralNotification(const MqttMessage& message) {
    constexpr int noType = -1;
    const auto notification = std::make_shared<UserMQTTNotification>();
    // Set before reading, so that a payload without a type still holds -1 afterwards and is not
    // raised.
    notification->type = noType;
    try {
        notification->Read(message.Payload);
    } catch (const WireError&) {
        return;
    }
    if (notification->type != noType)
        GeneralNotificationReceived.RaiseGuarded(this, {notification});
}

} // namespace marnavo
