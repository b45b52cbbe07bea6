#pragma once

#include "base/Event.h"
#include "net/mqtt/ChannelTopic.h"
#include "social/chat/IChatWatchdogProvider.h"

namespace marnavo {

// The base of the channels that carry game data instead of chat: a kind and an id make the topic. It ignores every
// event; each kind hears its own. Owned by the game object that it serves.
class DataChatController : public Object, public IChatWatchdogProvider {
public:
    explicit DataChatController(SubChannelType chatType) : chatType(chatType) {}
    ~DataChatController() override;

    // Once the object is made, so that the subclass's operations run: registers, hooks the game events and settles
    // whether to subscribe.
    Task<> Initialize();

    // The empty topic while the id is 0.
    virtual std::string GetChatTopic();
    // Without an id nothing happens. The id goes back to 0 unless another was set meanwhile.
    virtual Task<> UnsubscribeFromChatTopic();
    virtual Task<> RequestToSubscribe();
    virtual void AddListeners() {}
    virtual Task<> UpdateChatState() { return {}; }
    virtual bool IsChatIdValid() const { return chatId != 0; }

    Task<> Subscribe() override;
    void OnCoopDataReceived(const ChatEvent::CoopDataArgs&) override {}
    void OnMqttConnectionAttemptFailed() override {}
    void OnChatMessageReceived(const ChatEvent::ChatMessageEventArgs&) override {}
    void OnMqttConnected() override {}
    void OnMqttDisconnected() override {}
    void OnShipDataReceived(const ChatEvent::ShipDataArgs&) override {}
    void OnUserGeneralNotificationReceived(const MqttMessage&) override {}

    int chatId = 0;
    SubChannelType chatType = SubChannelType::None;
};

} // namespace marnavo
