/*
 * Keeps one broker session alive and repeats requests across lost connections. ConnectAsync sets
 * isSupposedToBeConnected, loops in Connect until a session opens, then starts a periodic check
 * that runs Connect again after a loss. The public requests go through ExchangeUntilAnswered,
 * which waits for a connection, sends through Exchange and tries again after a communication
 * failure. Poll runs every frame to drive the session and raise the messages that arrived.
 * Disconnect clears the flag, and the loops end when they next look at it.
 */
#include "net/mqtt/PersistentMqttClient.h"

#include "base/ScopeGuard.h"
#include "base/Ulvlogger.h"
#include "net/mqtt/MqttSession.h"
#include "net/mqtt/MqttTransport.h"

namespace marnavo {
namespace {

constexpr Seconds periodicConnectionCheckInterval = 1s;
constexpr Seconds pauseBeforeRepeating = 100ms;

std::string LocalTimeNow() {
    return FormatLocalTime(Clock::Now(), "%F %T");
}

} // namespace

PersistentMqttClient::PersistentMqttClient(MqttConnectionOptions options, std::string clientId,
                                           std::function<MqttLogin()> login)
    : mqttConnectionOptions(std::move(options)), clientId(std::move(clientId)), login(std::move(login)) {
    retryDelays.timeToResetDelay = 60s;
    EveryFrame([this] { Poll(); });
}

PersistentMqttClient::~PersistentMqttClient() {
    Expire();
}

PersistentMqttClient::ConnectionState PersistentMqttClient::connectionState() const {
    if (!isSupposedToBeConnected)
        return ConnectionState::NotConnected;
    // A missing, opening or closed session all count as Connecting while a connection is wanted,
    // so a lost connection shows up here without any event.
    const bool open = session && session->state() == MqttSession::State::open;
    return open ? ConnectionState::Connected : ConnectionState::Connecting;
}

Task<> PersistentMqttClient::ConnectAsync() {
    Ulvlogger::LogInfo("Connecting to mqtt server...");
    isSupposedToBeConnected = true;
    co_await Connect();
    // Connect also returns normally when Disconnect ended its attempts; this check makes that an
    // exception for the caller instead of a success.
    ThrowUnlessSupposedToBeConnected();
    CheckConnectionPeriodically();
}

void PersistentMqttClient::Disconnect() {
    // Must be read before the flag is cleared, because IsConnected is false from then on and
    // Disconnected would never be raised.
    const bool wasConnected = IsConnected();
    isSupposedToBeConnected = false;
    if (session)
        session->Close();
    if (wasConnected)
        Disconnected.RaiseGuarded();
}

Task<> PersistentMqttClient::Connect() {
    Ulvlogger::LogInfoFormat("mqttLog: 3: (client.isConnected={0}, isSupposedToBeConnected={1})", IsConnected(),
                             isSupposedToBeConnected);
    const std::string broker =
        Format("{0}:{1}", mqttConnectionOptions.ProperBrokerHostName, mqttConnectionOptions.ProperPort);
    while (connectionState() == ConnectionState::Connecting) {
        Ulvlogger::LogInfo("Connecting to mqtt server " + broker);
        try {
            co_await TryToConnect();
        } catch (const std::exception& error) {
            // After a Disconnect the exception is only the attempt being cut short, so it is
            // neither logged nor raised as a failed attempt.
            if (!isSupposedToBeConnected)
                co_return;
            Ulvlogger::LogWarningFormat("Connecting to mqtt server {0} failed at {1}. error: {2} ###", broker,
                                        LocalTimeNow(), Describe(error));
            ConnectionAttemptFailed.RaiseGuarded();
        }
        if (IsConnected()) {
            Ulvlogger::LogInfoFormat("Mqtt connection to {0} established at {1}", broker, LocalTimeNow());
            // Not awaited, so Connect can finish before the topics are subscribed again; Connected
            // tells when they are.
            AfterConnect();
        } else {
            co_await Delay(retryDelays.GetRetryDelay());
        }
    }
}

Task<> PersistentMqttClient::TryToConnect() {
    MqttTransport& transport = MqttTransport::instance();
    const auto addresses = co_await transport.Resolve(mqttConnectionOptions.ProperBrokerHostName);
    // Disconnect may have come while the name was being resolved, and then no session may be
    // opened.
    ThrowUnlessSupposedToBeConnected();
    if (addresses.empty())
        throw MqttCommunicationException("The broker's name is unknown.");
    // The count carries on over failures and reconnections, so each attempt takes the next
    // address: with two of them, attempts 0, 1 and 2 use indexes 0, 1 and 0.
    session = transport.Open(addresses[attempts++ % addresses.size()], mqttConnectionOptions, clientId,
                             login ? login() : MqttLogin{});
    while (session->state() == MqttSession::State::opening)
        co_await NextFrame();
    // The wait ends on open or closed, and a closed session throws its stored reason here for
    // Connect to handle.
    session->ThrowIfClosed();
}

Task<> PersistentMqttClient::AfterConnect() {
    try {
        // Loops over a copy, since subscribing or unsubscribing during the awaits changes the list
        // and would invalidate the iterators.
        for (const std::string& topic : std::vector(topics))
            co_await Exchange([topic](MqttSession& open) { return open.Subscribe(topic, MqttQos::AtMostOnce); });
        Connected.RaiseGuarded();
    } catch (const MqttCommunicationException& error) {
        // The connection is gone, and the next one begins here again.
        Ulvlogger::LogWarningFormat("MqttCommunicationException thrown {0} on subscribing after connect. Will retry.",
                                    error.what());
    }
}

Task<> PersistentMqttClient::CheckConnectionPeriodically() {
    while (isSupposedToBeConnected) {
        co_await Delay(periodicConnectionCheckInterval);
        if (connectionState() != ConnectionState::Connecting)
            continue;
        Ulvlogger::LogWarning("Periodic check found out that mqtt is not connected. Will force it.");
        co_await Connect();
        co_await Delay(retryDelays.GetRetryDelay());
    }
}

Task<> PersistentMqttClient::EnsureConnected() {
    if (connectionState() == ConnectionState::Connecting) {
        Ulvlogger::LogWarningFormat(
            "mqtt connection is not currently available. Will wait for reconnect. (isSupposedToBeConnected={0})",
            isSupposedToBeConnected);
        // Disconnect ends this wait too, as the state becomes NotConnected; the check after it
        // then throws.
        while (connectionState() == ConnectionState::Connecting)
            co_await Delay(pauseBeforeRepeating);
        ThrowUnlessSupposedToBeConnected();
        Ulvlogger::LogWarning("mqtt connection appears to be reconnected. Will continue whatever I was doing.");
    }
    ThrowUnlessSupposedToBeConnected();
}

void PersistentMqttClient::ThrowUnlessSupposedToBeConnected() const {
    if (!isSupposedToBeConnected)
        throw MqttClientNotInitialized();
}

Task<int> PersistentMqttClient::SubscribeAsync(std::string topic, MqttQos qos) {
    // Recorded before the broker answers, so a connection made in the meantime subscribes it as
    // well.
    if (!IsSubscribed(topic))
        topics.push_back(topic);
    Ulvlogger::LogInfo("Subscribing to mqtt topics " + topic);
    // Starts as a failure so that an exception from the exchange makes the guard forget the topic,
    // just as a refusal with 128 does.
    int code = mqttSubscribeFailure;
    const ScopeGuard forgetUnlessGranted([&] {
        if (code == mqttSubscribeFailure)
            std::erase(topics, topic);
    });
    code =
        co_await ExchangeUntilAnswered("SubscribeAsync", [=](MqttSession& open) { return open.Subscribe(topic, qos); });
    if (code == mqttSubscribeFailure)
        Ulvlogger::LogWarning("Subscribe failed for mqtt topic " + topic + ".");
    co_return code;
}

Task<> PersistentMqttClient::UnsubscribeAsync(std::string topic) {
    co_await ExchangeUntilAnswered("UnsubscribeAsync", [=](MqttSession& open) { return open.Unsubscribe(topic); });
    // Removed only after the answer; if the connection is lost first, the topic is subscribed
    // again and this request repeated.
    std::erase(topics, topic);
}

Task<> PersistentMqttClient::PublishAsync(MqttMessage message, MqttQos qos) {
    co_await ExchangeUntilAnswered("PublishAsync", [=](MqttSession& open) { return open.Publish(message, qos); });
}

Task<int> PersistentMqttClient::ExchangeUntilAnswered(std::string operation, Request request) {
    // The pause sits in the loop header because co_await is not allowed inside a catch block; it
    // runs only after a failed exchange. A request whose answer was lost is sent again, so a
    // publication may reach the broker twice.
    for (;; co_await Delay(pauseBeforeRepeating)) {
        co_await EnsureConnected();
        try {
            co_return co_await Exchange(request);
        } catch (const MqttCommunicationException& error) {
            Ulvlogger::LogWarningFormat("MqttCommunicationException thrown ({0}) on {1}. Will retry.", error.what(),
                                        operation);
        }
    }
}

Task<int> PersistentMqttClient::Exchange(Request request) {
    // The answer can only come over the connection that took the request.
    const auto asked = session;
    const MqttSession::RequestId id = request(*asked);
    for (;; co_await NextFrame()) {
        // Looked for before the closed check, so an answer that came just before the connection
        // was lost still counts.
        if (const auto answer = asked->TakeAnswer(id))
            co_return *answer;
        asked->ThrowIfClosed();
    }
}

void PersistentMqttClient::Poll() {
    if (!session)
        return;
    // A message handler may destroy this client, so the reference is tested before each event is
    // raised. The loop runs over the returned vector and does not touch the session again.
    const Ref<PersistentMqttClient> self = this;
    for (const MqttMessage& message : session->Poll())
        if (self)
            ApplicationMessageReceived.RaiseGuarded(message);
}

} // namespace marnavo
