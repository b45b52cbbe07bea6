/*
 * Gives a game-data channel its topic and passes its subscribing and unsubscribing to the watchdog
 * handler. Initialize registers first, then adds the listeners and last settles the state, so the
 * channel already hears the broker when UpdateChatState decides whether to ask for a topic.
 */
#include "social/chat/DataChatController.h"

#include "base/Format.h"
#include "base/Ulvlogger.h"
#include "social/chat/ChatWatchdogHandler.h"

namespace marnavo {

DataChatController::~DataChatController() {
    Expire();
}

Task<> DataChatController::Initialize() {
    co_await Subscribe();
    AddListeners();
    co_await UpdateChatState();
}

std::string DataChatController::GetChatTopic() {
    if (!IsChatIdValid())
        return ChatWatchdogHandler::notInitializedString;
    return ChatWatchdogHandler::GetChannelTopic(chatType, ToString(chatId));
}

Task<> DataChatController::RequestToSubscribe() {
    const std::string topic = GetChatTopic();
    if (!co_await ChatWatchdogHandler::instance()->RequestToSubscribe(topic))
        Ulvlogger::LogWarning("Request to subscribe to chat topic " + topic + " failed!!!");
}

Task<> DataChatController::UnsubscribeFromChatTopic() {
    if (!IsChatIdValid())
        co_return;
    // Noted before the wait: if 12 is being left and 15 is set meanwhile, 15 stays.
    const int unsubscribed = chatId;
    co_await ChatWatchdogHandler::instance()->RequestToUnsubscribe(GetChatTopic());
    // Another id may have been given meanwhile.
    if (chatId == unsubscribed)
        chatId = 0;
}

Task<> DataChatController::Subscribe() {
    ChatWatchdogHandler::instance()->Subscribe(*this);
    return {};
}

} // namespace marnavo
