/*
 * Keeps one MQTT session going for as long as Poll is called. Poll connects when there is no
 * session or a closed one, subscribes when the session has opened, and returns what has arrived.
 * The subscription is answered in a later poll, and only then does connected() turn true, while
 * Publish needs no more than an open session.
 */
#include "sandbox/BrokerLink.h"

#include "base/Clock.h"
#include "net/mqtt/MqttSession.h"

namespace marnavo::sandbox {
namespace {

constexpr Seconds pauseBetweenAttempts = 2s;
constexpr char everyTopic[] = "unity/marnavo/#";

} // namespace

BrokerLink::BrokerLink(Connector connect, std::string describe, std::function<void(const std::string&)> log)
    : connect(std::move(connect)), broker(std::move(describe)), log(std::move(log)) {}

BrokerLink::~BrokerLink() {
    if (session)
        session->Close();
}

bool BrokerLink::open() const {
    return session && session->state() == MqttSession::State::open;
}

bool BrokerLink::connected() const {
    return open() && subscribed;
}

void BrokerLink::Publish(const std::string& topic, std::string payload) {
    if (!open())
        return;
    try {
        unanswered.push_back(session->Publish({topic, std::move(payload)}, MqttQos::AtMostOnce));
    } catch (const MqttCommunicationException&) {
        // The next poll notices that the connection is gone.
    }
}

std::vector<MqttMessage> BrokerLink::Poll() {
    if (!session || session->state() == MqttSession::State::closed) {
        if (Clock::Monotonic() < nextAttempt)
            return {};
        Reconnect();
        if (!session)
            return {};
    }
    // Read before the session's poll, which may change the state, so that the step to open or
    // closed shows below.
    const bool wasOpen = open();
    std::vector<MqttMessage> received = session->Poll();
    std::erase_if(unanswered, [&](int request) { return session->TakeAnswer(request).has_value(); });
    if (const auto granted = subscription ? session->TakeAnswer(*subscription) : std::nullopt) {
        subscribed = *granted != mqttSubscribeFailure;
        subscription.reset();
    }
    if (!wasOpen && open()) {
        // A first connection without trouble is not logged; later ones are, and so is one that
        // ends a logged failure.
        if (everOpen || missingLogged)
            log("Connected to the MQTT broker " + broker);
        everOpen = true;
        missingLogged = false;
        try {
            subscription = session->Subscribe(everyTopic, MqttQos::AtMostOnce);
        } catch (const MqttCommunicationException&) {
            // Lost at once: the next poll connects again.
        }
    } else if (!wasOpen && session->state() == MqttSession::State::closed && !missingLogged) {
        // Called for its exception, whose text says why the session closed.
        try {
            session->ThrowIfClosed();
        } catch (const MqttCommunicationException& error) {
            log("The MQTT broker at " + broker + " did not take the sandbox (" + error.what() +
                "), so nothing is published until it does.");
        }
        // Keeps further failures out of the log until a session opens again.
        missingLogged = true;
    }
    return received;
}

void BrokerLink::Reconnect() {
    // Set before the attempt, so that a failed one waits too: after a failure at 10 s, the next
    // try comes at 12 s or later.
    nextAttempt = Clock::Monotonic() + pauseBetweenAttempts;
    // Request numbers belong to the session that gave them, so the old ones must not be asked of
    // the new session.
    unanswered.clear();
    subscription.reset();
    subscribed = false;
    try {
        session = connect();
    } catch (const std::exception& error) {
        // When connect throws, the old closed session is still held; Poll recognizes the failure
        // by the empty pointer.
        session.reset();
        if (!missingLogged)
            log("Cannot reach the MQTT broker " + broker + ": " + error.what());
        missingLogged = true;
    }
}

} // namespace marnavo::sandbox
