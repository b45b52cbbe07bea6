#pragma once

#include "net/mqtt/MqttSession.h"

#include <memory>
#include <mutex>

namespace marnavo::sandbox {

// A broker in the same process, for tests. What is published reaches each subscriber at its next poll, and a
// request is answered there too, so that delivery follows whoever polls. Like the real one, it lets players publish
// only chat, and drops what they publish elsewhere.
class Broker {
public:
    Broker();
    ~Broker();

    // A session that opens at its first poll.
    std::shared_ptr<MqttSession> Connect(const std::string& clientId, bool asServer = false);

    // Subscriptions to this filter are refused from now on.
    void RefuseSubscriptions(const std::string& filter);
    // Closes every session, as a broker that goes away does. Clients may connect again at once.
    void DropConnections();

    struct Publication {
        std::string clientId;
        MqttMessage message;
    };
    // Everything published so far, oldest first.
    std::vector<Publication> published() const;

    // Whether the topic falls under the filter, with its wildcards "+" and "#".
    static bool Matches(std::string_view filter, std::string_view topic);

    struct Hub;

private:
    std::shared_ptr<Hub> hub;
};

} // namespace marnavo::sandbox
