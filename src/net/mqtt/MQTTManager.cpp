/*
 * Opens the one broker connection, passes requests to its client and sorts what arrives. Connect
 * starts ConnectClient, whose outcome lands in clientInitialized; Subscribe, Unsubscribe and Send
 * await that same task before they use the client, so they may be called before it exists.
 * Incoming messages go through Receive, which drops topics that aren't subscribed, picks a reader
 * by the topic and raises the matching event.
 */
#include "net/mqtt/MQTTManager.h"

#include "base/Format.h"
#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "core/config/ConfigController.h"
#include "core/time/TimeManagerCore.h"
#include "model/Player.h"
#include "model/Tribe.h"
#include "net/http/HttpRequestManager.h"
#include "net/mqtt/ChannelTopic.h"
#include "net/mqtt/PersistentMqttClient.h"
#include "net/thrift/ChatRecords.h"
#include "net/thrift/CoopRecords.h"
#include "net/thrift/HarborRecords.h"
#include "net/thrift/PlayerRecords.h"

namespace marnavo {
namespace {

constexpr char brokerType[] = "chatVersion2";

// A record that fails keeps the fields read before the failure.
bool TryToRead(WireRecord& record, const MqttMessage& message, const std::string& what,
               Reading reading = Reading::lenient) {
    // Only a WireError becomes false; any other exception goes on to the caller.
    try {
        record.Read(message.Payload, Protocol::compact, reading);
        return true;
    } catch (const WireError&) {
        Ulvlogger::LogWarning("Can not read " + what + " data from mqtt channel.");
        return false;
    }
}

// Anyone on a chat topic chooses the text and the name, so a line break or another control character in them must not
// start a line of the log file of its own.
std::string ForTheLog(std::string_view outside) {
    std::string text;
    for (const char letter : outside) {
        // Without the cast, a byte of a multi-byte UTF-8 letter could be negative as a char and be
        // taken for a control character. A line feed, which is 10, becomes \x0a.
        if (static_cast<unsigned char>(letter) < 0x20 || letter == 0x7f)
            text += Format("\\x{0:x2}", static_cast<int>(static_cast<unsigned char>(letter)));
        else
            text += letter;
    }
    return text;
}

} // namespace

MQTTManager::MQTTManager() = default;

MQTTManager::~MQTTManager() {
    Expire();
}

Task<> MQTTManager::Connect() {
    // The task that this returns is dropped, because ConnectClient reports its success or failure
    // through clientInitialized.
    ConnectClient();
    return clientInitialized.task();
}

Task<> MQTTManager::ConnectClient() {
    try {
        const std::string region = EnumName(AppController::connection());
        mqttConnectionOptions.ProperBrokerHostName =
            co_await ConfigController::GetMqttBrokerHostnameForType(brokerType, region);
        mqttConnectionOptions.ProperPort = co_await ConfigController::GetMqttBrokerPortForType(brokerType, region);
        // RequestToDisconnect may have run during the two awaits above, when there was no client
        // yet to disconnect. It has already failed clientInitialized itself, so there is nothing
        // left to report.
        if (disconnectRequested)
            co_return;

        // The broker lets a player in by its id and the session that the server gave it last.
        const std::string playerId = ToString(Player::instance()->id());
        // The login is a callback and not a fixed value, so each call reads the session token that
        // the cookie store holds at that moment. Without a session the token is empty.
        client = std::make_unique<PersistentMqttClient>(mqttConnectionOptions, playerId, [playerId] {
            return MqttLogin{playerId, HttpRequestManager::SessionToken().value_or("")};
        });
        // The handlers are added before ConnectAsync, so that nothing raised during the first
        // attempt is missed.
        client->ConnectionAttemptFailed.Add(this, [this] { OnConnectionAttemptFailed.Raise(this); });
        client->Connected.Add(this, [this] { OnSuccessfullyConnected.Raise(this); });
        client->Disconnected.Add(this, [this] { OnDisconnected.Raise(this); });
        client->ApplicationMessageReceived.Add(this, &MQTTManager::Receive);
        co_await client->ConnectAsync();
        clientInitialized.SetResult();
    } catch (const std::exception&) {
        clientInitialized.SetException(std::current_exception());
    }
}

void MQTTManager::RequestToDisconnect() {
    // Covers the case where ConnectClient is still looking up the broker: it checks this flag
    // before it creates the client.
    disconnectRequested = true;
    if (client) {
        // Must come before Disconnect, or this wanted disconnect would be raised as
        // OnDisconnected.
        client->Disconnected.RemoveAll(this);
        client->Disconnect();
    }
    clientInitialized.SetException(MqttClientNotInitialized());
}

bool MQTTManager::IsSubscribed(const std::string& topic) const {
    // Before the client is created, nothing counts as subscribed.
    return client && client->IsSubscribed(topic);
}

Task<bool> MQTTManager::Subscribe(std::string topic) {
    Ulvlogger::LogInfoFormat("subscription request for topic {0} received", topic);
    if (topic.empty()) {
        Ulvlogger::LogWarning("ignoring subscribe request to empty string");
        co_return false;
    }
    // Stands outside the try block, so a failed connection reaches the caller as its own exception
    // and not as MQTTSubscriptionFailed.
    co_await clientInitialized.task();
    // Checked only after the wait, because another request may have subscribed the topic in the
    // meantime. It then gives true without asking the broker again.
    if (IsSubscribed(topic)) {
        Ulvlogger::LogInfoFormat("subscription request for topic {0} failed: topic is already in subscription list",
                                 topic);
        co_return true;
    }
    try {
        const int code = co_await client->SubscribeAsync(topic, mqttConnectionOptions.QosLevels);
        // A refusal is an answer from the broker and gives false. An exception means that the
        // request itself failed, and is passed on below with its cause inside.
        if (code == mqttSubscribeFailure)
            Ulvlogger::LogWarningFormat("subscription request for topic {0} failed: request error {1}", topic, code);
        co_return code != mqttSubscribeFailure;
    } catch (const std::exception& error) {
        Ulvlogger::LogWarningFormat("subscription request for topic {0} failed: request error {1}", topic,
                                    Describe(error));
        throw MQTTSubscriptionFailed(topic, std::current_exception());
    }
}

Task<bool> MQTTManager::Unsubscribe(std::string topic) {
    Ulvlogger::LogInfoFormat("unsubscription request for topic {0} reveived", topic);
    if (topic.empty()) {
        Ulvlogger::LogWarning("unsubscription request ignored: topic is an empty string");
        co_return false;
    }
    // A failed connection throws from here. Once connected, a failing unsubscribe is logged and
    // gives false, unlike in Subscribe.
    co_await clientInitialized.task();
    if (!IsSubscribed(topic)) {
        Ulvlogger::LogWarningFormat(
            "unsubscription request for topic {0} ignored: topic is not in the subscription list", topic);
        co_return false;
    }
    try {
        co_await client->UnsubscribeAsync(topic);
        // Raised only after the client has completed the request, so listeners don't hear of an
        // attempt that failed.
        OnUnsubscribed.Raise(this, {topic});
        co_return true;
    } catch (const std::exception&) {
        Ulvlogger::LogError("Unsubscribe async from " + topic + " failed");
        co_return false;
    }
}

Task<> MQTTManager::Send(std::string topic, std::shared_ptr<ChatMessageData> message) {
    Ulvlogger::LogInfoFormat("publish request for topic {0} received", topic);
    co_await clientInitialized.task();
    // The message is written only now, after the wait, so changes made to it while the connection
    // was being set up are sent too. A failure to publish goes to the caller.
    co_await client->PublishAsync({topic, message->Write()}, mqttConnectionOptions.QosLevels);
    Ulvlogger::LogInfoFormat("publish request for topic {0} succeeded", topic);
}

void MQTTManager::Receive(const MqttMessage& message) {
    Ulvlogger::LogInfoFormat("mqtt message received on topic {0}", message.Topic);
    // A message can still be under way when its topic is unsubscribed, so such late ones are
    // dropped here.
    if (!IsSubscribed(message.Topic))
        return Ulvlogger::LogWarning("message from topic " + message.Topic + " is not in user topic list");
    switch (getTypeByTopic(message.Topic)) {
    // General notifications are handed on as raw messages; the other kinds are read into records
    // first.
    case SubChannelType::General: return OnGeneralNotificationReceived.Raise(this, message);
    // Both kinds of chat take the same path. The topic goes along with the event, so listeners can
    // tell them apart.
    case SubChannelType::HarborChat:
    case SubChannelType::TribeChat: return ReceiveChat(message);
    case SubChannelType::ShipData: return ReceiveShipData(message);
    case SubChannelType::CoopData: return ReceiveCoopData(message);
    case SubChannelType::None: return;
    }
}

void MQTTManager::ReceiveChat(const MqttMessage& message) {
    const auto chat = std::make_shared<ChatMessageData>();
    // The broker judges a member's line by its sender and its text, read exactly: a line that repeated either could
    // show here another sender or a marker than the broker judged.
    if (!TryToRead(*chat, message, "chat message", Reading::exact))
        return;
    Ulvlogger::LogInfo("handling chat message " + ForTheLog(*chat->message) + " from " +
                       ForTheLog(*chat->player->name));
    // The marker only schedules a refresh of the tribe's data. The line itself still goes on to
    // OnMessageReceived like any other.
    if (const auto tribe = Player::instance()->tribe; tribe && chat->message == "[TRIBE_CHANGE_NOTIFICATION]")
        tribe->ScheduleTribeDataRequest(chat->chatMessageKey());
    // Its age is later judged by this same clock.
    if (!chat->id.empty())
        chat->timestamp = TimeManagerCore::UtcNowTimestamp();
    OnMessageReceived.Raise(this, {chat, message.Topic});
}

void MQTTManager::ReceiveShipData(const MqttMessage& message) {
    const auto port = std::make_shared<PortData>();
    // A port that can't be read is dropped, so listeners never get a half-filled one.
    if (TryToRead(*port, message, "port"))
        OnShipDataReceived.Raise(this, {port});
}

void MQTTManager::ReceiveCoopData(const MqttMessage& message) {
    const auto notification = std::make_shared<CoopMQTTNotification>();
    // The result is not used: the event is raised even after a failed read, with the fields read
    // up to then. Chat and ship data are dropped in that case.
    TryToRead(*notification, message, "coop");
    OnCoopDataReceived.Raise(this, {notification, message.Topic});
}

} // namespace marnavo
