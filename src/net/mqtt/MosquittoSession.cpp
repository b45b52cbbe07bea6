/*
 * Runs one MQTT connection on libmosquitto without a network thread of the library: the owner has
 * to call Poll regularly, and the network work is done there. The callbacks set here turn the
 * library's events into Open, Fail and Answer on the session, and gather messages in received
 * until Poll hands them over. Subscribe, Unsubscribe and Publish return the library's message id,
 * and Answer later gets that id with the outcome. Resolve looks up a host's numeric addresses
 * without blocking the caller.
 */
#include "net/mqtt/MosquittoSession.h"

#include <mosquitto.h>
#include <netdb.h>

#include <array>
#include <future>
#include <thread>
#include <utility>

namespace marnavo {

namespace {

// The library reads one packet a call; this keeps a flood from holding up a frame.
constexpr int mostMessagesPerPoll = 64;

mosquitto* NewClient(const std::string& clientId, bool cleanSession, MosquittoSession* session) {
    // The static runs the library's initialization once, when the first client is made. The
    // session pointer given to the client comes back in its callbacks, so the session must stay at
    // its address for as long as the client lives.
    [[maybe_unused]] static const int initialized = mosquitto_lib_init();
    mosquitto* client = mosquitto_new(clientId.c_str(), cleanSession, session);
    if (!client)
        throw MqttCommunicationException("Could not create an MQTT client.");
    return client;
}

MosquittoSession& SessionOf(void* userData) {
    return *static_cast<MosquittoSession*>(userData);
}

std::vector<std::string> LookUp(const std::string& host, int flags) {
    // Naming the socket type keeps getaddrinfo from listing the same address once for each type.
    const addrinfo hints{.ai_flags = flags, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0)
        return {};
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> release(found, freeaddrinfo);

    std::vector<std::string> addresses;
    for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
        std::array<char, NI_MAXHOST> text{};
        // An entry that can't be turned into text is left out; the others still count.
        if (getnameinfo(entry->ai_addr, entry->ai_addrlen, text.data(), text.size(), nullptr, 0, NI_NUMERICHOST) == 0)
            addresses.emplace_back(text.data());
    }
    return addresses;
}

} // namespace

Task<std::vector<std::string>> MosquittoTransport::Resolve(std::string host) {
    // AI_NUMERICHOST rules out a query to the name service, so a host already in numeric form is
    // answered at once, without a thread.
    if (auto numeric = LookUp(host, AI_NUMERICHOST); !numeric.empty())
        co_return numeric;
    // The name service can't be interrupted, so its thread is left to end by itself.
    std::packaged_task lookUp([host] { return LookUp(host, 0); });
    // The future has to be taken before the task is moved into the thread. Unlike one from
    // std::async, it doesn't block when destroyed, so a coroutine that is dropped early needn't
    // wait for the lookup.
    auto addresses = lookUp.get_future();
    std::thread(std::move(lookUp)).detach();
    // Looks once a frame whether the lookup is done, so the frame itself is not held up.
    while (addresses.wait_for(0s) != std::future_status::ready)
        co_await NextFrame();
    co_return addresses.get();
}

std::shared_ptr<MqttSession> MosquittoTransport::Open(const std::string& address, const MqttConnectionOptions& options,
                                                      const std::string& clientId, const MqttLogin& login) {
    return std::make_shared<MosquittoSession>(address, options, clientId, login);
}

MosquittoSession::MosquittoSession(const std::string& address, const MqttConnectionOptions& options,
                                   const std::string& clientId, const MqttLogin& login)
    : handle(NewClient(clientId, options.CleanSession, this), mosquitto_destroy) {
    // Set before the connection is started, so that its outcome finds them in place.
    SetCallbacks();
    if (!login.user.empty())
        Check(mosquitto_username_pw_set(handle.get(), login.user.c_str(), login.password.c_str()));
    // The keep-alive period also limits how long the attempt may take.
    const auto keepAlive = static_cast<int>(options.KeepAliveInterval.count());
    // This only starts the attempt; the broker's answer comes through the connect callback. If
    // Check throws here, the destructor doesn't run, but the handle is a finished member and still
    // frees the client.
    Check(mosquitto_connect_async(handle.get(), address.c_str(), options.ProperPort, keepAlive));
}

MosquittoSession::~MosquittoSession() {
    Close();
}

void MosquittoSession::SetCallbacks() {
    mosquitto* client = handle.get();
    // The library takes plain function pointers, so the lambdas capture nothing and find their
    // session through the user data.
    mosquitto_connect_callback_set(client, [](mosquitto*, void* self, int code) {
        if (code == 0)
            SessionOf(self).Open();
        else
            SessionOf(self).Fail(mosquitto_connack_string(code));
    });
    mosquitto_disconnect_callback_set(
        client, [](mosquitto*, void* self, int reason) { SessionOf(self).Fail(mosquitto_strerror(reason)); });
    mosquitto_subscribe_callback_set(client, [](mosquitto*, void* self, int request, int count, const int* codes) {
        // Subscribe sends one topic at a time, so the first code is the whole answer. An answer
        // without codes counts as a refusal.
        SessionOf(self).Answer(request, count > 0 ? codes[0] : mqttSubscribeFailure);
    });
    const auto confirm = [](mosquitto*, void* self, int request) { SessionOf(self).Answer(request, 0); };
    mosquitto_unsubscribe_callback_set(client, confirm);
    // With QoS 0 this comes once the message is sent, as the broker doesn't confirm those; with
    // higher levels it comes after the broker's confirmation.
    mosquitto_publish_callback_set(client, confirm);
    mosquitto_message_callback_set(client, [](mosquitto*, void* self, const mosquitto_message* message) {
        const auto* payload = static_cast<const char*>(message->payload);
        // Topic and payload are copied, because the library frees the message after the callback
        // returns.
        SessionOf(self).received.push_back({message->topic, {payload, payload + message->payloadlen}});
    });
}

void MosquittoSession::Close() {
    // Makes a second call harmless, such as the destructor's after an explicit Close.
    if (!handle)
        return;
    // Has to be read before Fail, which closes the session. Only an open connection is ended with
    // a disconnect message to the broker.
    const bool wasOpen = state() == State::open;
    Fail("The connection was closed.");
    if (wasOpen)
        mosquitto_disconnect(handle.get());
    handle.reset();
}

std::vector<MqttMessage> MosquittoSession::Poll() {
    for (int round = 0; round < mostMessagesPerPoll && state() != State::closed; ++round) {
        const std::size_t before = received.size();
        // The timeout of 0 makes the call return at once when nothing is waiting.
        if (const int result = mosquitto_loop(handle.get(), 0, 1); result != MOSQ_ERR_SUCCESS)
            Fail(mosquitto_strerror(result));
        // Stops at the first round that brings no message. With three waiting, rounds one to three
        // take one each and the fourth ends the loop. A round spent on another packet ends it too,
        // and the rest waits for the next Poll.
        if (received.size() == before)
            break;
    }
    // Messages that came before a failure are still returned, and the list is left empty for the
    // next call.
    return std::exchange(received, {});
}

MqttSession::RequestId MosquittoSession::Subscribe(const std::string& topic, MqttQos qos) {
    ThrowIfClosed();
    RequestId request = 0;
    // Success here means only that the library took the request. The broker's verdict comes later
    // through Answer, under the id filled in here.
    Check(mosquitto_subscribe(handle.get(), &request, topic.c_str(), static_cast<int>(qos)));
    return request;
}

MqttSession::RequestId MosquittoSession::Unsubscribe(const std::string& topic) {
    ThrowIfClosed();
    RequestId request = 0;
    Check(mosquitto_unsubscribe(handle.get(), &request, topic.c_str()));
    return request;
}

MqttSession::RequestId MosquittoSession::Publish(const MqttMessage& message, MqttQos qos) {
    ThrowIfClosed();
    RequestId request = 0;
    // The library copies the payload, so the message needn't outlive this call.
    Check(mosquitto_publish(handle.get(), &request, message.Topic.c_str(), static_cast<int>(message.Payload.size()),
                            message.Payload.data(), static_cast<int>(qos), message.Retain));
    return request;
}

// Separates bad arguments from a broken connection. The listed codes throw std::invalid_argument
// and leave the session as it is; any other, such as MOSQ_ERR_NO_CONN, first closes the session
// through Fail, so that ThrowIfClosed then throws.
void MosquittoSession::Check(int result) {
    switch (result) {
    case MOSQ_ERR_SUCCESS: return;
    case MOSQ_ERR_INVAL:
    case MOSQ_ERR_MALFORMED_UTF8:
    case MOSQ_ERR_PAYLOAD_SIZE:
    case MOSQ_ERR_OVERSIZE_PACKET: throw std::invalid_argument(mosquitto_strerror(result));
    default: Fail(mosquitto_strerror(result)); ThrowIfClosed();
    }
}

} // namespace marnavo
