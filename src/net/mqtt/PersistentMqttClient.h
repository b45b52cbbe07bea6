#pragma once

#include "base/Event.h"
#include "base/SteppedDelayProvider.h"
#include "net/mqtt/MqttTypes.h"

namespace marnavo {

class MqttSession;

// Keeps a connection to the broker for as long as it is wanted. Each request waits for a live connection and is
// repeated when that is lost; it fails only when the client is not, or no longer, supposed to be connected.
class PersistentMqttClient : public Object {
public:
    enum class ConnectionState { NotConnected, Connected, Connecting };

    // After each connection, once all the topics are subscribed again.
    Event<> Connected;
    // After a disconnect that was asked for.
    Event<> Disconnected;
    Event<> ConnectionAttemptFailed;
    Event<const MqttMessage&> ApplicationMessageReceived;

    // The login is asked for at each attempt, so that a connection made after the player has signed in again
    // carries the new session.
    PersistentMqttClient(MqttConnectionOptions options, std::string clientId, std::function<MqttLogin()> login = {});
    ~PersistentMqttClient() override;

    ConnectionState connectionState() const;
    bool IsConnected() const { return connectionState() == ConnectionState::Connected; }
    bool IsSubscribed(const std::string& topic) const { return std::ranges::count(topics, topic) > 0; }

    // Ends with the first connection, however many attempts that takes.
    Task<> ConnectAsync();
    // For good. It also ends the attempts under way.
    void Disconnect();

    // The broker's return code.
    Task<int> SubscribeAsync(std::string topic, MqttQos qos);
    Task<> UnsubscribeAsync(std::string topic);
    Task<> PublishAsync(MqttMessage message, MqttQos qos);

private:
    using Request = std::function<int(MqttSession&)>;

    Task<> Connect();
    Task<> TryToConnect();
    Task<> AfterConnect();
    Task<> CheckConnectionPeriodically();
    Task<> EnsureConnected();
    void ThrowUnlessSupposedToBeConnected() const;
    Task<int> Exchange(Request request);
    Task<int> ExchangeUntilAnswered(std::string operation, Request request);
    void Poll();

    const MqttConnectionOptions mqttConnectionOptions;
    const std::string clientId;
    const std::function<MqttLogin()> login;
    std::shared_ptr<MqttSession> session;
    // Subscribed again after each connection.
    std::vector<std::string> topics;
    SteppedDelayProvider retryDelays;
    std::size_t attempts = 0;
    bool isSupposedToBeConnected = false;
};

} // namespace marnavo
