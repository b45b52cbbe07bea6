#pragma once

#include "base/SemaphoreQueue.h"
#include "core/LoadingStateHandler.h"
#include "net/mqtt/ChannelTopic.h"
#include "net/mqtt/MQTTManager.h"
#include "social/chat/IChatWatchdogProvider.h"

namespace marnavo {

// Holds the one connection to the broker and relays its events to every channel that registered.
class ChatWatchdogHandler : public LoadingStateHandler, public Singleton<ChatWatchdogHandler> {
public:
    using SubChannelType = marnavo::SubChannelType;
    using ChatList = std::vector<std::shared_ptr<ChatMessageData>>;

    // The topic that stands for no channel.
    static inline const std::string notInitializedString;

    ChatWatchdogHandler();
    ~ChatWatchdogHandler() override;

    // The client of the last player load. Throws before the first.
    MQTTManager& mqttManager();

    // At each player load, once the bundle is running, since that names the broker. An older client is stopped at
    // once, whether or not it has connected.
    Task<> InitializeMqttManager();

    // Once per observer. It hears events until it is destroyed.
    template <class Observer>
    void Subscribe(Observer& observer) {
        Register(observer, observer);
    }

    static std::string GetChannelTopic(SubChannelType type, const std::string& id);
    bool IsSubscribeToChatChannel(const std::string& chatTopic) const;
    // Three tries, 5 s apart. False at once while another request for the topic runs.
    Task<bool> RequestToSubscribe(std::string chatTopic);
    // Three tries, 5 s apart; a failure is dropped.
    Task<> RequestToUnsubscribe(std::string chatTopic);
    // Asks every 5 s until the history service answers.
    Task<ChatList> RequestToGetChatHistory(std::string chatTopic);
    // One at a time, in the order of the calls; retried while the broker is away.
    Task<> Send(std::string topic, std::shared_ptr<ChatMessageData> message);

private:
    struct Observer {
        Ref<Object> owner;
        IChatWatchdogProvider* provider;
    };

    void Register(Object& owner, IChatWatchdogProvider& provider);
    void DestroyMqttManager(std::unique_ptr<MQTTManager> old);
    void Hook(MQTTManager& manager);
    template <class Call>
    void Relay(const Call& call);

    std::unique_ptr<MQTTManager> manager;
    std::vector<Observer> observers;
    std::vector<std::string> inProgressSubscribeTopics;
    SemaphoreQueue semaphoreQueue{1, 1};
};

} // namespace marnavo
