/*
 * Keeps the client's inbox list and its badge up to date. A timer after the map has loaded and
 * inbox-change notifications both lead to RequestUpdate, whose answer goes through
 * GetListDataHandler. There the stored dismissals are pruned against the full inbox, then the
 * visible list is arranged from it, and the badge is counted before LoadComplete tells listeners.
 */
#include "ui/social/inbox/InboxIndicator.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "core/AppController.h"
#include "core/UserPrefs.h"
#include "core/config/AppConfig.h"
#include "core/net/ServerLink.h"
#include "engine/widgets/Button.h"
#include "model/Player.h"
#include "model/Tribe.h"
#include "net/thrift/InboxRecords.h"
#include "net/thrift/LoadRecords.h"
#include "session/ServerMessageManager.h"
#include "social/chat/UserMQTTNotificationManager.h"
#include "ui/screens/Navigator.h"

namespace marnavo {
namespace {

using MessageType = ServerMessageManager::MessageType;

// A missing player record counts as unverified, so the reminder is shown then. Either a verified
// account or a verified phone is enough to drop it.
bool IsVerified(const Player& player) {
    const auto& loaded = player.loadedData;
    return loaded && (loaded->verified || *loaded->phoneVerified);
}

} // namespace

// The brackets keep ids apart in a plain substring search: "<12>" is not found in "<123>", while a
// bare 12 would be.
std::string InboxIndicator::ExclusionMarker(std::int64_t messageId) {
    return Format("<{0}>", messageId);
}

std::shared_ptr<InboxMessage> InboxIndicator::CreateRegisterEmailOrPhoneMessage() {
    return std::make_shared<InboxMessage>(1, 1, "System",
                                          static_cast<std::int16_t>(MessageType::MESSAGE_ENTER_YOUR_EMAIL), "", "smile",
                                          "add_recovery_email_or_phone_message", 0, 0);
}

// With "<5><7>" excluded and messages 7 and 9 in the inbox, "<7>" remains. This keeps the stored
// string from growing forever; the second check writes a repeated id once.
std::string InboxIndicator::KeepExclusions(const InboxData& inbox, const std::string& excluded) {
    std::string kept;
    for (const auto& message : inbox.messageList)
        if (message && Contains(excluded, ExclusionMarker(message->id)) &&
            !Contains(kept, ExclusionMarker(message->id)))
            kept += ExclusionMarker(message->id);
    return kept;
}

// Times 10, 30, 20 give 30, reminder, 20, 10: with three messages the place is 1. The reminder
// goes in after filtering and sorting, so neither a marker nor its own time affects it.
InboxIndicator::Messages InboxIndicator::Arrange(const InboxData& inbox, const std::string& excluded,
                                                 bool withReminder) {
    Messages shown;
    for (const auto& message : inbox.messageList)
        if (message && !Contains(excluded, ExclusionMarker(message->id)))
            shown.push_back(message);
    std::ranges::stable_sort(shown, std::greater{}, [](const auto& message) { return message->createdAt; });
    if (withReminder) {
        // Before the two oldest; a shorter list has it first.
        const std::ptrdiff_t place = std::max<std::ptrdiff_t>(std::ssize(shown) - 2, 0);
        shown.insert(shown.begin() + place, CreateRegisterEmailOrPhoneMessage());
    }
    return shown;
}

Task<> InboxIndicator::OnMapLoaded() {
    co_await Indicator::OnMapLoaded();
    // The map can load more than once, so the subscription, the timer and the click handler are
    // each set up in a way that leaves just one.
    UserMQTTNotificationManager::GeneralNotificationReceived.AddIfAbsent(this, &InboxIndicator::Notification_Received);
    firstUpdate.Cancel();
    firstUpdate = After(2s, [this] { RequestUpdate(); });
    button->Clicked.RemoveAll(this);
    button->Clicked.Add(this, &InboxIndicator::OpenInbox);
}

void InboxIndicator::OnDestroyed() {
    // The event is static and outlives this indicator, so the subscription has to be removed here.
    UserMQTTNotificationManager::GeneralNotificationReceived.RemoveAll(this);
    Indicator::OnDestroyed();
}

void InboxIndicator::OpenInbox() {
    // Before the first list has arrived there is nothing to show.
    if (data)
        _navigator()->Push(ScreenType::inbox);
}

void InboxIndicator::Notification_Received(const ChatEvent::UserMQTTNotificationArgs& args) {
    if (args.data && args.data->type == static_cast<int>(UserMQTTNotifType::inboxChange))
        RequestUpdate();
}

void InboxIndicator::RequestUpdate() {
    ServerLink::SendAPIRequest(this, {.url = AppController::baseURL() + AppConfig::DEF_INBOX_LIST_URL},
                               [this](const NetworkResult& result) { GetListDataHandler(result); });
}

void InboxIndicator::GetListDataHandler(const NetworkResult& result) {
    // A stale or failed answer leaves the previous list and badge as they are.
    if (result.stale() || !result.ok())
        return;
    data = Decode<InboxData>(result.data);
    const std::string excluded = KeepExclusions(*data, UserPrefs::GetString(UserPrefs::prefKey::excluded_messages));
    UserPrefs::SetString(UserPrefs::prefKey::excluded_messages, excluded);
    messages = Arrange(*data, excluded, !IsVerified(*_player()));
    RefreshBadge();
    LoadComplete.Raise(this);
    const bool tribeChanged = std::ranges::any_of(messages, [](const auto& message) {
        const auto kind = MessageType(message->type);
        return kind == MessageType::MESSAGE_EVENT_INVITE_RESULT || kind == MessageType::MESSAGE_EVENT_JOIN_RESULT;
    });
    // A list that still holds such a result asks for the tribe's data again on each update.
    if (tribeChanged && _player()->tribe)
        _player()->tribe->ScheduleTribeDataRequest();
}

void InboxIndicator::RefreshBadge() {
    lastInboxReadAt = UserPrefs::GetInt(UserPrefs::prefKey::last_inbox_read_at);
    // Only strictly later messages are unread: with the last reading at 100, times 100 and 120
    // count as one.
    numUnreads = static_cast<int>(
        std::ranges::count_if(messages, [this](const auto& message) { return message->createdAt > lastInboxReadAt; }));
    notification->SetActive(numUnreads > 0);
    if (numUnreads > 0)
        UpdateLabel(numUnreads);
}

} // namespace marnavo
