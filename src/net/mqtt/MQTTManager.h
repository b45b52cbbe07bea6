#pragma once

#include "base/Task.h"
#include "core/events/ChatEvent.h"
#include "net/mqtt/MqttTypes.h"

namespace marnavo {

class PersistentMqttClient;

// The live channel to the server: subscribes to topics, sends chat, and turns what arrives into typed events. It is
// connected once. Its requests wait for Connect, and fail as that did.
class MQTTManager : public Object {
public:
    ChatEvent::SuccessfullyConnectedHandler OnSuccessfullyConnected;
    ChatEvent::ConnectionAttemptFailedHandler OnConnectionAttemptFailed;
    // Not raised for a connection that is lost, which is repaired, nor for RequestToDisconnect.
    ChatEvent::DisconnectedHandler OnDisconnected;
    ChatEvent::UnsubscribeHandler OnUnsubscribed;
    ChatEvent::ChatMessageEventHandler OnMessageReceived;
    ChatEvent::ShipDataReceivedHandler OnShipDataReceived;
    ChatEvent::CoopDataReceivedHandler OnCoopDataReceived;
    ChatEvent::GeneralNotificationHandler OnGeneralNotificationReceived;

    MQTTManager();
    ~MQTTManager() override;

    // To the broker that the server's bundle names, as the player.
    Task<> Connect();
    // For good. A Connect that is still trying fails, and so does whatever waits for it.
    void RequestToDisconnect();

    // False for the empty topic and when the broker refuses. Fails with MQTTSubscriptionFailed.
    Task<bool> Subscribe(std::string topic);
    Task<bool> Unsubscribe(std::string topic);
    bool IsSubscribed(const std::string& topic) const;
    Task<> Send(std::string topic, std::shared_ptr<ChatMessageData> message);

private:
    Task<> ConnectClient();
    void Receive(const MqttMessage& message);
    void ReceiveChat(const MqttMessage& message);
    void ReceiveShipData(const MqttMessage& message);
    void ReceiveCoopData(const MqttMessage& message);

    MqttConnectionOptions mqttConnectionOptions;
    std::unique_ptr<PersistentMqttClient> client;
    TaskSource<> clientInitialized;
    bool disconnectRequested = false;
};

} // namespace marnavo
