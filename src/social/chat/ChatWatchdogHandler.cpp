/*
 * Owns the broker client, passes its events to the registered channels and wraps its calls in
 * retries. InitializeMqttManager hooks a client before it connects, so an event goes from the
 * client through Relay to each living observer. Requests go the other way, as coroutines that look
 * the client up again on each try, so one that was replaced during a wait is not used after it.
 * Subscribing and unsubscribing give up after a few tries, while reading the history and sending
 * go on without a limit.
 */
#include "social/chat/ChatWatchdogHandler.h"

#include "base/ScopeGuard.h"
#include "base/Ulvlogger.h"
#include "core/GameManager.h"
#include "net/thrift/ChatRecords.h"
#include "social/chat/ChatHistoryHelper.h"

namespace marnavo {
namespace {

constexpr int subscriptionTryCount = 3;
constexpr Seconds retryDelay = 5s;

} // namespace

ChatWatchdogHandler::ChatWatchdogHandler() = default;

ChatWatchdogHandler::~ChatWatchdogHandler() {
    Expire();
}

// The reference is good only until the next InitializeMqttManager, which destroys the client held
// before. Fetch it again after an await instead of keeping it.
MQTTManager& ChatWatchdogHandler::mqttManager() {
    if (!manager)
        throw MqttClientNotInitialized();
    return *manager;
}

Task<> ChatWatchdogHandler::InitializeMqttManager() {
    if (manager)
        DestroyMqttManager(std::move(manager));
    manager = std::make_unique<MQTTManager>();
    MQTTManager& current = *manager;
    // Hooked before connecting, so that what the client raises while Connect still runs already
    // reaches the channels.
    Hook(current);
    try {
        co_await current.Connect();
    } catch (const std::exception& error) {
        // A failed connection ends here without an exception: the caller sees a finished task, and
        // the client stays in place for later calls.
        Ulvlogger::LogWarning("The chat was not connected: " + Describe(error));
        co_return;
    }
    _gameManager()->OnStartingGameRestart.AddIfAbsent(&current, &MQTTManager::RequestToDisconnect);
}

// Not awaited: a client that is still connecting stops trying at once, and its events no longer reach the channels.
void ChatWatchdogHandler::DestroyMqttManager(std::unique_ptr<MQTTManager> old) {
    // Unhooked before the stop is requested, so that a disconnect raised by the old client is not
    // taken for the loss of the new one. An event that is added to Hook belongs in this list too.
    for (EventBase* event : std::initializer_list<EventBase*>{
             &old->OnUnsubscribed, &old->OnMessageReceived, &old->OnShipDataReceived, &old->OnDisconnected,
             &old->OnCoopDataReceived, &old->OnSuccessfullyConnected, &old->OnConnectionAttemptFailed,
             &old->OnGeneralNotificationReceived})
        event->RemoveAll(this);
    old->RequestToDisconnect();
}

void ChatWatchdogHandler::Hook(MQTTManager& current) {
    // The client raises each of these from its poll on the main thread.
    current.OnMessageReceived.Add(this, [this](const ChatEvent::ChatMessageEventArgs& args) {
        Relay([&](IChatWatchdogProvider& each) { each.OnChatMessageReceived(args); });
    });
    current.OnShipDataReceived.Add(this, [this](const ChatEvent::ShipDataArgs& args) {
        Relay([&](IChatWatchdogProvider& each) { each.OnShipDataReceived(args); });
    });
    current.OnDisconnected.Add(this, [this] { Relay([](IChatWatchdogProvider& each) { each.OnMqttDisconnected(); }); });
    current.OnCoopDataReceived.Add(this, [this](const ChatEvent::CoopDataArgs& args) {
        Relay([&](IChatWatchdogProvider& each) { each.OnCoopDataReceived(args); });
    });
    current.OnSuccessfullyConnected.Add(this,
                                        [this] { Relay([](IChatWatchdogProvider& each) { each.OnMqttConnected(); }); });
    current.OnConnectionAttemptFailed.Add(
        this, [this] { Relay([](IChatWatchdogProvider& each) { each.OnMqttConnectionAttemptFailed(); }); });
    current.OnGeneralNotificationReceived.Add(this, [this](const MqttMessage& message) {
        Relay([&](IChatWatchdogProvider& each) { each.OnUserGeneralNotificationReceived(message); });
    });
}

// Works on a copy, because a registration made during the call could move the vector's storage.
// The owner is tested again before each call, since an observer told earlier may have destroyed
// one further on.
template <class Call>
void ChatWatchdogHandler::Relay(const Call& call) {
    std::erase_if(observers, [](const Observer& each) { return !each.owner; });
    // An observer may register another while it is told.
    for (const Observer& each : std::vector(observers))
        if (each.owner)
            call(*each.provider);
}

// The provider's address is its identity, so an object that subscribes twice is still told of each
// event once.
void ChatWatchdogHandler::Register(Object& owner, IChatWatchdogProvider& provider) {
    if (std::ranges::none_of(observers, [&](const Observer& each) { return each.provider == &provider; }))
        observers.push_back({&owner, &provider});
}

std::string ChatWatchdogHandler::GetChannelTopic(SubChannelType type, const std::string& id) {
    return marnavo::GetChannelTopic(type, id);
}

bool ChatWatchdogHandler::IsSubscribeToChatChannel(const std::string& chatTopic) const {
    return manager && manager->IsSubscribed(chatTopic);
}

Task<bool> ChatWatchdogHandler::RequestToSubscribe(std::string chatTopic) {
    if (!manager || std::ranges::count(inProgressSubscribeTopics, chatTopic) > 0)
        co_return false;
    inProgressSubscribeTopics.push_back(chatTopic);
    // Runs at every way out, an exception included; a topic left in the list would make every
    // later request for it return false.
    const ScopeGuard leaving([&] { std::erase(inProgressSubscribeTopics, chatTopic); });
    // A broker that answers false and a client without a connection both lead to another try. The
    // wait follows the last try as well, so three failures return false after 15 s at the
    // earliest.
    for (int attempt = 0; attempt < subscriptionTryCount; ++attempt) {
        try {
            if (co_await mqttManager().Subscribe(chatTopic))
                co_return true;
        } catch (const MQTTClientIsNotConnected&) {
            Ulvlogger::LogWarning("MQTT client is not connected during subscription to chat topic!");
        } catch (const std::exception& error) {
            // The client has been stopped, or the broker has refused it.
            Ulvlogger::LogWarning("The topic " + chatTopic + " was not subscribed: " + Describe(error));
            co_return false;
        }
        co_await Delay(retryDelay);
    }
    co_return false;
}

Task<> ChatWatchdogHandler::RequestToUnsubscribe(std::string chatTopic) {
    // Here every exception leads to another try, unlike in RequestToSubscribe. Without a client
    // the loop still waits its three delays before it returns.
    for (int attempt = 0; attempt < subscriptionTryCount; ++attempt) {
        try {
            if (manager && co_await mqttManager().Unsubscribe(chatTopic))
                co_return;
        } catch (const std::exception& error) {
            Ulvlogger::LogWarning("The topic " + chatTopic + " was not unsubscribed: " + Describe(error));
        }
        co_await Delay(retryDelay);
    }
}

Task<ChatWatchdogHandler::ChatList> ChatWatchdogHandler::RequestToGetChatHistory(std::string chatTopic) {
    for (;;) {
        Ulvlogger::LogInfo("Trying to get chat history of " + chatTopic + ".");
        // Only a failed read gives none and is repeated. A chat that the server refuses to the
        // player comes back as an empty list, which ends the loop.
        if (auto history = co_await ChatHistoryHelper::TryGetChatHistoryAsync(chatTopic))
            co_return std::move(*history);
        co_await Delay(retryDelay);
    }
}

Task<> ChatWatchdogHandler::Send(std::string topic, std::shared_ptr<ChatMessageData> message) {
    // The slot is held through all the retries, which keeps the order: a message that cannot go
    // out yet holds back those behind it. An exception of another kind than the two caught below
    // ends the loop, frees the slot and reaches the caller.
    const SemaphoreQueue::Slot slot = co_await semaphoreQueue.WaitAsync();
    for (;;) {
        try {
            co_await mqttManager().Send(topic, message);
            co_return;
        } catch (const MQTTClientIsNotConnected&) {
            Ulvlogger::LogWarning("Catch exception = MQTTClientIsNotConnected occurred when trying to send message " +
                                  *message->message);
        } catch (const MqttCommunicationException&) {
            Ulvlogger::LogError("Catch exception = MqttCommunicationException occurred when trying to send message " +
                                *message->message + " ");
        }
        co_await Delay(retryDelay);
    }
}

} // namespace marnavo
