#pragma once

#include "core/LoadingStateHandler.h"
#include "net/mqtt/ChannelTopic.h"
#include "net/mqtt/MQTTManager.h"

namespace marnavo {

// Holds the connection to the broker for one start of the game.
class ChatWatchdogHandler : public LoadingStateHandler, public Singleton<ChatWatchdogHandler> {
public:
    using SubChannelType = marnavo::SubChannelType;

    MQTTManager& mqttManager() { return manager; }

    // Once the bundle is running, since that names the broker.
    Task<> InitializeMqttManager();
    // Gives up after three tries, or when the game restarts.
    Task<bool> RequestToSubscribe(std::string chatTopic);

private:
    MQTTManager manager;
};

} // namespace marnavo
