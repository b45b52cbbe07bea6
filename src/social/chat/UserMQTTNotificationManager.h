#pragma once

#include "core/LoadingStateHandler.h"
#include "core/events/ChatEvent.h"

namespace marnavo {

// The player's private channel, on which the server sends small notices.
class UserMQTTNotificationManager : public LoadingStateHandler {
public:
    static inline ChatEvent::UsreGeneralNotificationReceived GeneralNotificationReceived;

    static std::string chatTopic();

protected:
    Task<> OnLoaderKilled() override;

private:
    void HandleUserGeneralNotification(const MqttMessage& message);
};

} // namespace marnavo
