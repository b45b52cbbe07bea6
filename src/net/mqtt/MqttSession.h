#pragma once

#include "base/Task.h"
#include "net/mqtt/MqttTypes.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

struct mosquitto;

namespace marnavo {

// One connection to the broker, from the attempt until it is lost or closed. Nothing here waits: requests are queued,
// and Poll moves the bytes. Failures of the connection are MqttCommunicationException.
class MqttSession {
public:
    enum class State { opening, open, closed };
    using RequestId = int;

    // The host's numeric addresses; none when it is unknown.
    static Task<std::vector<std::string>> Resolve(std::string host);

    // `address` is numeric.
    MqttSession(const std::string& address, const MqttConnectionOptions& options, const std::string& clientId);
    ~MqttSession();
    MqttSession(const MqttSession&) = delete;
    MqttSession& operator=(const MqttSession&) = delete;

    State state() const { return _state; }
    void ThrowIfClosed() const;
    void Close();

    // Sends and receives what it can, and returns the messages that arrived.
    std::vector<MqttMessage> Poll();

    RequestId Subscribe(const std::string& topic, MqttQos qos);
    RequestId Unsubscribe(const std::string& topic);
    RequestId Publish(const MqttMessage& message, MqttQos qos);
    // The broker's return code, once it has answered. It is handed out once.
    std::optional<int> TakeAnswer(RequestId request);

private:
    void SetCallbacks();
    void Fail(std::string reason);
    void Check(int result);

    std::unique_ptr<mosquitto, void (*)(mosquitto*)> handle;
    State _state = State::opening;
    std::string failure;
    std::map<RequestId, int> answers;
    std::vector<MqttMessage> received;
};

} // namespace marnavo
