#pragma once

#include "base/Seconds.h"
#include "net/mqtt/MqttTypes.h"

#include <functional>
#include <memory>

namespace marnavo {
class MqttSession;
}

namespace marnavo::sandbox {

// The sandbox's own connection to the broker, on which it publishes what the server publishes, and hears everything
// that is published on the game's topics. A broker that is not there, or goes away, is looked for again; what is
// published meanwhile is lost, as it would be for a server whose broker is down.
class BrokerLink {
public:
    using Connector = std::function<std::shared_ptr<MqttSession>()>;

    // `describe` names the broker in the one line that says it is missing. The first poll connects.
    BrokerLink(Connector connect, std::string describe, std::function<void(const std::string&)> log);
    ~BrokerLink();

    void Publish(const std::string& topic, std::string payload);
    // Keeps the connection, and returns what has arrived on the game's topics.
    std::vector<MqttMessage> Poll();
    // And hears the game's topics.
    bool connected() const;

private:
    void Reconnect();

    const Connector connect;
    const std::string broker;
    const std::function<void(const std::string&)> log;
    bool open() const;

    std::shared_ptr<MqttSession> session;
    // Answers that nobody waits for, taken so that they are not kept.
    std::vector<int> unanswered;
    std::optional<int> subscription;
    bool subscribed = false;
    Seconds nextAttempt{};
    bool missingLogged = false;
    bool everOpen = false;
};

} // namespace marnavo::sandbox
