#pragma once

#include "core/LoadingStateHandler.h"
#include "net/mqtt/ChannelTopic.h"
#include "social/chat/IChatWatchdogProvider.h"

#include <unordered_set>

namespace marnavo {

// The base of the chat channels: the list shown, at most 100 messages, oldest first; the player's lines, shown at once
// until the broker echoes them; what arrives live and what the history service keeps, merged without duplicates.
//
// The records are shared with the cells that show them and are changed in place. A refresh replaces the list, so
// nobody keeps an iterator or an element reference across a refresh or an await.
class ChatController : public LoadingStateHandler, public IChatWatchdogProvider {
public:
    using ChatList = std::vector<std::shared_ptr<ChatMessageData>>;

    // Raised with the list itself. Add with AddIfAbsent.
    ChatEvent::ChatNotificationHandler NotificationChanged;

    // The live list, not a copy.
    virtual ChatList& GetChatList() { return chatList; }
    // The empty topic without a channel.
    virtual std::string GetChatTopic();
    // The longest line that a player may type, in UTF-16 units as the input field counts: the broker takes no record
    // larger than such a line needs.
    static constexpr int longestLine = 500;

    // Whether SendChatMessage would send the text. A text that is refused stays in the input field.
    static bool IsSendable(std::string_view textMessage);
    // Corrected as chat text. With the copy, the line shows at once, marked as not delivered yet.
    Task<> SendChatMessage(std::string textMessage, bool withPostCaching);
    // Null for an empty list.
    std::shared_ptr<ChatMessageData> lastMessage() const;

    virtual void UpdateChatState() {}
    virtual bool IsSubscribeToChatChannel();
    virtual bool IsLastMessageArrivedLessThanAMinuteAgo();
    virtual void UpdateNotificationBadge();
    virtual Task<> RequestToSubscribe();
    // Subscribes, then merges the history.
    virtual Task<> InitialChatMessages();
    virtual void ClearChatlist();
    // The answer is dropped when the channel has changed meanwhile. The caller refreshes.
    virtual Task<> RequestToUpdateChatHistory();
    virtual Task<> UnsubscribeFromChat();
    virtual void ChatListRefresh();

    Task<> Subscribe() final;
    void OnMqttDisconnected() override {}
    void OnChatMessageReceived(const ChatEvent::ChatMessageEventArgs& args) override;
    void OnUserGeneralNotificationReceived(const MqttMessage&) override {}
    void OnMqttConnected() override;
    void OnShipDataReceived(const ChatEvent::ShipDataArgs&) final {}
    void OnCoopDataReceived(const ChatEvent::CoopDataArgs&) final {}
    void OnMqttConnectionAttemptFailed() final {}

protected:
    Task<> OnLoaderKilled() override;

    void UpdateChatListOnMessageReceived(std::shared_ptr<ChatMessageData> message);
    void DispatchNotificationChangedEvent();
    void RemoveNotDeliverdMessagesFromChatListIfRetrviedFromHistory(const ChatList& newMessages);
    // What the history brought that the list lacked, such as what was said while the connection was down, once it
    // has joined the list.
    virtual void HistoryBrought(const ChatList& /*newMessages*/) {}

    ChatList chatList;
    int maxHistoryLength = 100;
    ChatList cachedNotDeliveredYetChatMessages;
    // Identity keys of what came from the history, of donations that came live and of what the trim took out.
    std::unordered_set<std::string> alreadyLoadedMessageIds;
    // For channels whose topic is made of a kind and an id; 0 for none.
    int validChatID = 0;
    SubChannelType chatType = SubChannelType::None;

private:
    Task<> ReloadHistory();
};

} // namespace marnavo
