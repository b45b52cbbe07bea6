#include "sandbox/BrokerLink.h"

#include "base/Clock.h"
#include "net/mqtt/MqttSession.h"

namespace marnavo::sandbox {
namespace {

constexpr Seconds pauseBetweenAttempts = 2s;
constexpr char everyTopic[] = "unity/marnavo/#";

} // namespace

BrokerLink::BrokerLink(Connector connect, std::string describe, std::function<void(const std::string&)> log)
    : connect(std::move(connect)), broker(std::move(describe)), log(std::move(log)) {
    Reconnect();
}

BrokerLink::~BrokerLink() {
    if (session)
        session->Close();
}

bool BrokerLink::connected() const {
    return session && session->state() == MqttSession::State::open;
}

void BrokerLink::Publish(const std::string& topic, std::string payload) {
    if (!connected())
        return;
    try {
        session->Publish({topic, std::move(payload)}, MqttQos::AtMostOnce);
    } catch (const MqttCommunicationException&) {
        // The next poll notices that the connection is gone.
    }
}

std::vector<MqttMessage> BrokerLink::Poll() {
    if (!session || session->state() == MqttSession::State::closed) {
        if (Clock::Monotonic() < nextAttempt)
            return {};
        Reconnect();
    }
    const bool wasOpen = connected();
    std::vector<MqttMessage> received = session->Poll();
    if (!wasOpen && connected()) {
        if (everOpen || missingLogged)
            log("Connected to the MQTT broker " + broker);
        everOpen = true;
        missingLogged = false;
        session->Subscribe(everyTopic, MqttQos::AtMostOnce);
    } else if (!wasOpen && session->state() == MqttSession::State::closed && !missingLogged) {
        log("No MQTT broker answers at " + broker + ", so nothing is published until one does.");
        missingLogged = true;
    }
    return received;
}

void BrokerLink::Reconnect() {
    nextAttempt = Clock::Monotonic() + pauseBetweenAttempts;
    try {
        session = connect();
    } catch (const std::exception& error) {
        session.reset();
        if (!missingLogged)
            log("Cannot reach the MQTT broker " + broker + ": " + error.what());
        missingLogged = true;
    }
}

} // namespace marnavo::sandbox
