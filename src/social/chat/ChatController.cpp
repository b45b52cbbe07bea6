/*
 * Keeps the messages of a chat channel and merges three sources into chatList: copies of the
 * player's own messages, messages that arrive live, and history fetched on request. A copy is
 * flagged NotDeliveredYet and removed once a message with its id arrives by either of the other
 * ways. The list of waiting copies and the set of keys already loaded have to stay in step with
 * chatList. ChatListRefresh drops duplicates and trims the list, so it follows the additions.
 */
#include "social/chat/ChatController.h"

#include "base/Random.h"
#include "base/Ulvlogger.h"
#include "core/Toolbox.h"
#include "core/time/TimeManagerCore.h"
#include "model/Player.h"
#include "net/thrift/ChatRecords.h"
#include "social/chat/ChatWatchdogHandler.h"

namespace marnavo {
namespace {

// A marker of the server, or a text that every receiver drops as one.
bool IsBracketed(std::string_view text) {
    // Both ends have to match: "[hello]" is bracketed, "[hello] there" is not.
    return text.starts_with('[') && text.ends_with(']');
}

bool HasCopies(const ChatController::ChatList& cache) {
    return !cache.empty();
}

} // namespace

std::string ChatController::GetChatTopic() {
    // This value stands for a missing topic, and RequestToUpdateChatHistory stops when it meets
    // it.
    return ChatWatchdogHandler::notInitializedString;
}

bool ChatController::IsSendable(std::string_view textMessage) {
    // The corrected text is judged because that is what gets sent; a message that the correction
    // leaves empty is refused.
    const std::string corrected = Toolbox::ChatMessageCorrection(textMessage);
    return !corrected.empty() && !IsBracketed(corrected);
}

Task<> ChatController::SendChatMessage(std::string textMessage, bool withPostCaching) {
    const auto sender = std::make_shared<PlayerRecord>();
    const auto message = std::make_shared<ChatMessageData>();
    message->player = sender;
    message->message = Toolbox::ChatMessageCorrection(textMessage);
    if (!IsSendable(*message->message))
        co_return;
    sender->level = _player()->level();
    sender->name = _player()->playerName();
    // The wire field has 32 bits.
    sender->id = static_cast<std::int32_t>(_player()->id());
    message->timestamp = TimeManagerCore::UtcNowTimestamp();
    // The id is made before sending so that the cached copy can carry the same one and be
    // recognized when the message comes back.
    message->id = Guid::New().ToString();

    if (withPostCaching) {
        // A separate object, so that the flag is not set on the message that is sent. Both lists
        // share this one copy, which lets it be found in chatList by its pointer later.
        const auto copy = std::make_shared<ChatMessageData>(sender, *message->message, message->timestamp);
        copy->id = *message->id;
        copy->NotDeliveredYet = true;
        cachedNotDeliveredYetChatMessages.push_back(copy);
        chatList.push_back(copy);
        ChatListRefresh();
        Ulvlogger::LogInfo("Data to send is cached, put in chatList and chat is refreshed and must be visible now.");
    }
    // The local work is done before this wait, so the copy is already in the list while the
    // message is on its way.
    co_await ChatWatchdogHandler::instance()->Send(GetChatTopic(), message);
}

std::shared_ptr<ChatMessageData> ChatController::lastMessage() const {
    return chatList.empty() ? nullptr : chatList.back();
}

void ChatController::OnChatMessageReceived(const ChatEvent::ChatMessageEventArgs& args) {
    // Messages of other topics are ignored.
    if (args.chatTopic == GetChatTopic())
        UpdateChatListOnMessageReceived(args.chatMessage);
}

void ChatController::UpdateChatListOnMessageReceived(std::shared_ptr<ChatMessageData> message) {
    if (HasCopies(cachedNotDeliveredYetChatMessages)) {
        const auto copy = std::ranges::find_if(cachedNotDeliveredYetChatMessages,
                                               [&](const auto& each) { return each->id == message->id; });
        if (copy != cachedNotDeliveredYetChatMessages.end()) {
            // chatList has to come first: erasing from the cache invalidates `copy`, which this
            // line still reads.
            std::erase(chatList, *copy);
            cachedNotDeliveredYetChatMessages.erase(copy);
        }
    }
    chatList.push_back(std::move(message));
    ChatListRefresh();
}

// Of messages with equal keys the first one stays, and the order is kept. The loop moves entries
// out of chatList and leaves null pointers behind, so the list is unusable until it is assigned
// again at the end.
void ChatController::ChatListRefresh() {
    ChatList distinct;
    std::unordered_set<std::string> seen;
    for (auto& each : chatList)
        if (seen.insert(each->chatMessageKey()).second)
            distinct.push_back(std::move(each));
    if (std::ssize(distinct) > maxHistoryLength) {
        const auto surplus = distinct.begin() + (std::ssize(distinct) - maxHistoryLength);
        // The keys of the oldest messages are remembered before they go, or the next history
        // request would bring them back. With a limit of 50 and 53 messages, the first three are
        // dropped.
        for (auto each = distinct.begin(); each != surplus; ++each)
            alreadyLoadedMessageIds.insert((*each)->chatMessageKey());
        distinct.erase(distinct.begin(), surplus);
    }
    chatList = std::move(distinct);
}

Task<> ChatController::RequestToUpdateChatHistory() {
    const std::string topic = GetChatTopic();
    if (topic == ChatWatchdogHandler::notInitializedString) {
        Ulvlogger::LogWarning("Try to request to update chat history while chat topic not initialized!");
        co_return;
    }
    const ChatList history = co_await ChatWatchdogHandler::instance()->RequestToGetChatHistory(topic);
    // The channel was left or changed while the service answered.
    if (GetChatTopic() != topic)
        co_return;

    // Undelivered copies are left out, so that their delivered version in the history still counts
    // as new and can replace them.
    std::unordered_set<std::string> shown;
    for (const auto& each : chatList)
        if (!each->NotDeliveredYet)
            shown.insert(each->chatMessageKey());
    ChatList newMessages;
    for (const auto& each : history) {
        const std::string key = each->chatMessageKey();
        if (!shown.contains(key) && !alreadyLoadedMessageIds.contains(key))
            newMessages.push_back(each);
    }
    // Done before the new messages are appended, so that a copy and its delivered version do not
    // stand in the list together.
    if (HasCopies(cachedNotDeliveredYetChatMessages))
        RemoveNotDeliverdMessagesFromChatListIfRetrviedFromHistory(newMessages);
    if (!newMessages.empty()) {
        for (const auto& each : newMessages) {
            chatList.push_back(each);
            alreadyLoadedMessageIds.insert(each->chatMessageKey());
        }
        DispatchNotificationChangedEvent();
        HistoryBrought(newMessages);
    }
    Ulvlogger::LogInfoFormat("{0} new chat messages found for {1} from history and added to the list.",
                             newMessages.size(), topic);
}

void ChatController::RemoveNotDeliverdMessagesFromChatListIfRetrviedFromHistory(const ChatList& newMessages) {
    for (const auto& each : newMessages) {
        const auto copy = std::ranges::find_if(cachedNotDeliveredYetChatMessages,
                                               [&](const auto& cached) { return cached->id == each->id; });
        if (copy != cachedNotDeliveredYetChatMessages.end()) {
            std::erase(chatList, *copy);
            cachedNotDeliveredYetChatMessages.erase(copy);
        }
    }
}

Task<> ChatController::RequestToSubscribe() {
    const std::string topic = GetChatTopic();
    // A failure is just logged; callers learn the outcome from IsSubscribeToChatChannel.
    if (!co_await ChatWatchdogHandler::instance()->RequestToSubscribe(topic))
        Ulvlogger::LogWarning("Request to subscribe to chat topic " + topic + " failed!!!");
}

Task<> ChatController::InitialChatMessages() {
    // Subscribing comes first because the history is loaded only for a channel that is subscribed.
    co_await RequestToSubscribe();
    if (IsSubscribeToChatChannel()) {
        co_await RequestToUpdateChatHistory();
        // The history is appended without a limit, so the list is trimmed here.
        ChatListRefresh();
    }
}

void ChatController::OnMqttConnected() {
    ReloadHistory();
}

Task<> ChatController::ReloadHistory() {
    // Does not subscribe again: without a subscription nothing is loaded.
    if (IsSubscribeToChatChannel()) {
        co_await RequestToUpdateChatHistory();
        ChatListRefresh();
    }
}

bool ChatController::IsSubscribeToChatChannel() {
    return ChatWatchdogHandler::instance()->IsSubscribeToChatChannel(GetChatTopic());
}

bool ChatController::IsLastMessageArrivedLessThanAMinuteAgo() {
    if (chatList.empty())
        return false;
    // The timestamp is in seconds. A message 59 seconds old counts, one of exactly 60 seconds does
    // not.
    const WallTime sent{std::chrono::seconds(chatList.back()->timestamp)};
    return sent > TimeManagerCore::UtcNow() - std::chrono::minutes(1);
}

void ChatController::UpdateNotificationBadge() {
    if (!chatList.empty())
        DispatchNotificationChangedEvent();
}

void ChatController::DispatchNotificationChangedEvent() {
    if (!NotificationChanged.empty())
        NotificationChanged.Raise({chatList});
}

void ChatController::ClearChatlist() {
    // The three are cleared together: keys left in alreadyLoadedMessageIds would keep those
    // messages out of the next history, and copies left in the cache would have no entry in the
    // list.
    chatList.clear();
    cachedNotDeliveredYetChatMessages.clear();
    alreadyLoadedMessageIds.clear();
}

Task<> ChatController::UnsubscribeFromChat() {
    const int unsubscribed = validChatID;
    co_await ChatWatchdogHandler::instance()->RequestToUnsubscribe(GetChatTopic());
    // Another channel may have been given meanwhile.
    if (validChatID == unsubscribed)
        validChatID = 0;
}

Task<> ChatController::Subscribe() {
    // Registers this controller with the handler, whereas RequestToSubscribe asks for a topic.
    // Nothing is awaited, so an empty task is returned.
    ChatWatchdogHandler::instance()->Subscribe(*this);
    return {};
}

Task<> ChatController::OnLoaderKilled() {
    LoadingStateHandler::OnLoaderKilled();
    co_await Subscribe();
}

} // namespace marnavo
