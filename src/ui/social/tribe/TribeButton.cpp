/*
 * Runs the tribe button of the HUD and the unread badge on it. The button keeps one click handler
 * at a time, chosen by the player's level: a notice below the unlock level, the tribe screen from
 * it on. The indicator listens to the chat controller while the tribe screen is closed, compares
 * the chat's message ids with the stored seen ones and shows how many are new.
 */
#include "ui/social/tribe/TribeButton.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "core/training/Training.h"
#include "engine/widgets/Button.h"
#include "model/Player.h"
#include "model/Tribe.h"
#include "net/thrift/ChatRecords.h"
#include "social/chat/TribeChatController.h"
#include "ui/GUIUtils.h"
#include "ui/alerts/LogManager.h"
#include "ui/screens/Navigator.h"
#include "ui/social/chat/SeenMessages.h"

namespace marnavo {

Task<> TribeButton::OnMapLoaded() {
    co_await LoadingStateHandler::OnMapLoaded();
    button = node().Get<Button>();
    tribeUnlockLevel = Tribe::unlockLevel();
    // Called directly once for the level at load, after the button and the unlock level it reads
    // are set. Later calls come from level-ups, which matter only to a player still below the
    // unlock level.
    OnLelvelUp_SetListenerHandler();
    if (_player()->level() < tribeUnlockLevel)
        Training::instance()->OnLevelupEnds.Add(this, &TribeButton::OnLelvelUp_SetListenerHandler);
}

void TribeButton::OnLelvelUp_SetListenerHandler() {
    // Clearing first keeps the two handlers from both answering a click. With an unlock level of
    // 8, a player at 7 gets the notice and one at 8 the screen.
    button->Clicked.RemoveAll(this);
    if (_player()->level() < tribeUnlockLevel)
        button->Clicked.Add(this, &TribeButton::ClickListener_ShowLog);
    else
        button->Clicked.Add(this, &TribeButton::ClickListener_ShowTribe);
}

void TribeButton::ClickListener_ShowLog() {
    LogManager::instance()->Alert("tribe_not_available", LogManager::Type::info,
                                  GUIUtils::GetColor(GUIUtils::Colors::availabledWhite), LogManager::AlertPosition::top,
                                  {tribeUnlockLevel});
}

void TribeButton::ClickListener_ShowTribe() {
    _navigator()->Push(ScreenType::tribe);
}

// Both lists run from oldest to newest. With seen a, b, c and chat b, c, d, e, the search finds c
// at index 1 and returns 4 - 1 - 1 = 2. Had c left the chat, b would be tried next.
int TribeIndicator::UnreadCount(const std::vector<std::string>& seenIds, const std::vector<std::string>& chatIds) {
    for (auto seen = seenIds.rbegin(); seen != seenIds.rend(); ++seen)
        if (const auto found = std::ranges::find(chatIds, *seen); found != chatIds.end())
            return static_cast<int>(chatIds.end() - found) - 1;
    return static_cast<int>(chatIds.size());
}

Task<> TribeIndicator::OnMapLoaded() {
    notification->SetActive(false);
    _navigator()->OnPush.Add(this, &TribeIndicator::Navigator_OnPush);
    _navigator()->OnPop.Add(this, &TribeIndicator::Navigator_OnPop);
    Listen(true);
    co_return;
}

void TribeIndicator::OnDestroyed() {
    Listen(false);
    if (const Ref<Navigator> navigator = _navigator()) {
        navigator->OnPush.RemoveAll(this);
        navigator->OnPop.RemoveAll(this);
    }
    Indicator::OnDestroyed();
}

void TribeIndicator::Navigator_OnPush(Navigator*, const ScreenEvent::Args& args) {
    if (args.type != ScreenType::tribe)
        return;
    notification->SetActive(false);
    Listen(false);
}

void TribeIndicator::Navigator_OnPop(Navigator*, const ScreenEvent::Args& args) {
    if (args.type == ScreenType::tribe)
        Listen(true);
}

void TribeIndicator::Listen(bool listening) {
    const Ref<TribeChatController> chat = TribeChatController::instance();
    if (!chat)
        return;
    // AddIfAbsent lets Listen(true) be called again without a message being counted twice.
    if (listening)
        chat->NotificationChanged.AddIfAbsent(this, &TribeIndicator::TribeChat_NotificationChanged);
    else
        chat->NotificationChanged.Remove(this, &TribeIndicator::TribeChat_NotificationChanged);
}

void TribeIndicator::TribeChat_NotificationChanged(const ChatEvent::ChatNotificationArgs& args) {
    std::vector<std::string> ids;
    for (const auto& message : args.chatList)
        ids.push_back(*message->id);
    Count(ids);
}

void TribeIndicator::Count(const std::vector<std::string>& chatIds) {
    // An empty chat leaves both the badge and the stored ids as they are.
    if (chatIds.empty())
        return;
    const std::vector<std::string> seen = SeenMessages::Read();
    if (seen.empty()) {
        // Everything there is at the first notification counts as seen.
        notification->SetActive(false);
        SeenMessages::Store(chatIds);
        return;
    }
    const int unread = UnreadCount(seen, chatIds);
    UpdateLabel(unread);
    notification->SetActive(unread > 0);
}

} // namespace marnavo
