/*
 * Passes MQTT messages between sessions of one process through a hub that they share. Publishing
 * copies a message into the inbox of each session with a matching filter, and that session's Poll
 * hands it out. The hub's one mutex guards its own lists as well as the filters, inboxes and
 * pending answers of the sessions. A session enters itself in the hub when it is built and leaves
 * when it is destroyed, which keeps the hub's plain pointers valid.
 */
#include "sandbox/Broker.h"

#include "base/Strings.h"
#include "sandbox/ChatTopics.h"

#include <algorithm>
#include <set>

namespace marnavo::sandbox {
namespace {

class BrokerSession;

} // namespace

struct Broker::Hub {
    mutable std::mutex mutex;
    std::vector<BrokerSession*> sessions;
    std::set<std::string> refused;
    std::vector<Broker::Publication> published;
};

namespace {

class BrokerSession final : public MqttSession {
public:
    BrokerSession(std::shared_ptr<Broker::Hub> hub, std::string clientId, bool asServer)
        : hub(std::move(hub)), clientId(std::move(clientId)), asServer(asServer) {
        // The parameter of the same name has been moved from and is null by now, so the member has
        // to be named through "this".
        const std::scoped_lock lock(this->hub->mutex);
        this->hub->sessions.push_back(this);
    }

    ~BrokerSession() override {
        const std::scoped_lock lock(hub->mutex);
        std::erase(hub->sessions, this);
    }

    void Close() override {
        const std::scoped_lock lock(hub->mutex);
        Fail("The connection was closed.");
    }

    // Under the hub's lock.
    void Drop() { Fail("The broker dropped the connection."); }

    std::vector<MqttMessage> Poll() override {
        const std::scoped_lock lock(hub->mutex);
        if (state() == State::opening)
            Open();
        // Messages and answers still waiting when the session closed are not handed out.
        if (state() == State::closed)
            return {};
        for (const auto& [request, code] : pending)
            Answer(request, code);
        pending.clear();
        return std::exchange(inbox, {});
    }

    RequestId Subscribe(const std::string& topic, MqttQos) override {
        const std::scoped_lock lock(hub->mutex);
        ThrowIfOpening();
        const bool refused = hub->refused.contains(topic);
        // A filter subscribed twice is kept once, but the second request is granted as well.
        if (!refused && std::ranges::count(filters, topic) == 0)
            filters.push_back(topic);
        return Queue(refused ? mqttSubscribeFailure : static_cast<int>(MqttQos::AtMostOnce));
    }

    RequestId Unsubscribe(const std::string& topic) override {
        const std::scoped_lock lock(hub->mutex);
        ThrowIfOpening();
        std::erase(filters, topic);
        return Queue(0);
    }

    RequestId Publish(const MqttMessage& message, MqttQos) override {
        if (Contains(message.Topic, "+") || Contains(message.Topic, "#") || message.Topic.empty())
            throw std::invalid_argument("A message cannot be published on a filter.");
        const std::scoped_lock lock(hub->mutex);
        ThrowIfOpening();
        // Recorded before the check below, so published() also shows what was dropped.
        hub->published.push_back({clientId, message});
        // The publisher gets the usual answer, so it cannot tell that its message went nowhere.
        if (!asServer && !IsChatTopic(message.Topic))
            return Queue(0);
        // The publisher is among these sessions and hears its own message if it subscribed to the
        // topic. Several matching filters still deliver one copy.
        for (BrokerSession* other : hub->sessions)
            if (other->state() != State::closed && other->Wants(message.Topic))
                other->inbox.push_back(message);
        return Queue(0);
    }

private:
    bool Wants(const std::string& topic) const {
        return std::ranges::any_of(filters, [&](const std::string& filter) { return Broker::Matches(filter, topic); });
    }

    void ThrowIfOpening() {
        ThrowIfClosed();
        if (state() == State::opening)
            throw MqttCommunicationException("The connection is not open yet.");
    }

    RequestId Queue(int code) {
        pending.emplace_back(++lastRequest, code);
        return lastRequest;
    }

    // Shared, so that the hub and its mutex live on while a session outlives the broker.
    const std::shared_ptr<Broker::Hub> hub;
    const std::string clientId;
    const bool asServer;
    std::vector<std::string> filters;
    std::vector<MqttMessage> inbox;
    std::vector<std::pair<RequestId, int>> pending;
    RequestId lastRequest = 0;
};

} // namespace

Broker::Broker() : hub(std::make_shared<Hub>()) {}

Broker::~Broker() {
    DropConnections();
}

std::shared_ptr<MqttSession> Broker::Connect(const std::string& clientId, bool asServer) {
    return std::make_shared<BrokerSession>(hub, clientId, asServer);
}

void Broker::RefuseSubscriptions(const std::string& filter) {
    const std::scoped_lock lock(hub->mutex);
    // The text is compared as it stands: refusing "a/#" does not refuse "a/b". Filters that a
    // session already holds keep working.
    hub->refused.insert(filter);
}

void Broker::DropConnections() {
    const std::scoped_lock lock(hub->mutex);
    // Drop takes no lock itself, because a std::mutex must not be locked twice by one thread.
    for (BrokerSession* session : hub->sessions)
        session->Drop();
}

std::vector<Broker::Publication> Broker::published() const {
    const std::scoped_lock lock(hub->mutex);
    return hub->published;
}

bool Broker::Matches(std::string_view filter, std::string_view topic) {
    const std::vector<std::string> wanted = Split(filter, "/");
    const std::vector<std::string> levels = Split(topic, "/");
    // Topics of the broker's own, which start with "$", are matched only by name.
    if (!topic.empty() && topic.front() == '$' && !wanted.empty() && (wanted[0] == "#" || wanted[0] == "+"))
        return false;
    for (std::size_t index = 0; index < wanted.size(); ++index) {
        // Tested before the length, so that "a/#" also matches "a" itself. A "#" that is not the
        // last level matches nothing.
        if (wanted[index] == "#")
            return index + 1 == wanted.size();
        if (index >= levels.size() || (wanted[index] != "+" && wanted[index] != levels[index]))
            return false;
    }
    // Without "#" the number of levels must agree: "a/+" matches "a/b" but not "a/b/c".
    return wanted.size() == levels.size();
}

} // namespace marnavo::sandbox
