#pragma once

#include <chrono>
#include <exception>
#include <stdexcept>
#include <string>

namespace marnavo {

enum class MqttQos { AtMostOnce = 0, AtLeastOnce = 1 };

// The return code with which a broker refuses a subscription.
inline constexpr int mqttSubscribeFailure = 128;

struct MqttMessage {
    std::string Topic;
    std::string Payload;
    // Kept by the broker for whoever subscribes later. The game's own messages never are.
    bool Retain = false;
};

// A name and password for the broker: a player's id and session, or the server's own.
struct MqttLogin {
    std::string user;
    std::string password;
};

struct MqttConnectionOptions {
    bool CleanSession = true;
    MqttQos QosLevels = MqttQos::AtLeastOnce;
    std::chrono::seconds KeepAliveInterval{10};
    std::string ProperBrokerHostName;
    int ProperPort = 0;
};

// The connection failed or was lost; the same request may succeed on the next one.
class MqttCommunicationException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A request was made of a client that is not, or no longer, supposed to be connected.
class MqttClientNotInitialized : public std::runtime_error {
public:
    MqttClientNotInitialized()
        : std::runtime_error("PersistentMqttClient is not initialized or something has gone very wrong.") {}
};

class MQTTException : public std::runtime_error {
public:
    explicit MQTTException(std::string topic, std::exception_ptr inner = nullptr)
        : std::runtime_error("MQTT request for topic " + topic + " failed."),
          Topic(std::move(topic)),
          InnerException(std::move(inner)) {}

    std::string Topic;
    std::exception_ptr InnerException;
};

class MQTTSubscriptionFailed : public MQTTException {
public:
    using MQTTException::MQTTException;
};

class MQTTClientIsNotConnected : public MQTTException {
public:
    using MQTTException::MQTTException;
};

} // namespace marnavo
