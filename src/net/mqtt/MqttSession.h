#pragma once

#include "net/mqtt/MqttTypes.h"

#include <map>
#include <optional>
#include <vector>

namespace marnavo {

// One connection to the broker, from the attempt until it is lost or closed. Nothing here waits: requests are queued,
// and Poll moves the bytes. Failures of the connection are MqttCommunicationException.
class MqttSession {
public:
    enum class State { opening, open, closed };
    using RequestId = int;

    MqttSession() = default;
    virtual ~MqttSession() = default;
    MqttSession(const MqttSession&) = delete;
    MqttSession& operator=(const MqttSession&) = delete;

    State state() const { return _state; }
    void ThrowIfClosed() const;
    virtual void Close() = 0;

    // Sends and receives what it can, and returns the messages that arrived.
    virtual std::vector<MqttMessage> Poll() = 0;

    virtual RequestId Subscribe(const std::string& topic, MqttQos qos) = 0;
    virtual RequestId Unsubscribe(const std::string& topic) = 0;
    virtual RequestId Publish(const MqttMessage& message, MqttQos qos) = 0;
    // The broker's return code, once it has answered. It is handed out once.
    std::optional<int> TakeAnswer(RequestId request);

protected:
    void Open() { _state = State::open; }
    // The first reason is the telling one.
    void Fail(std::string reason);
    void Answer(RequestId request, int code) { answers[request] = code; }

private:
    State _state = State::opening;
    std::string failure;
    std::map<RequestId, int> answers;
};

} // namespace marnavo
