/*
 * Turns the raw tribe chat into the list that is shown and acts on the markers posted in it. Each
 * refresh rebuilds the list: gifts are folded into the requests they belong to, gifts for the
 * player become notification lines, and finished requests go. If the newest line is recent, it is
 * then checked for a marker that calls for fresh tribe data, a toast or a coop event. Changed
 * tribe data subscribe the chat if needed and replace the request entries with the server's.
 * Records are changed in place, so a pass must also cope with lines that an earlier pass has
 * rewritten.
 */
#include "social/chat/TribeChatController.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "core/config/ApiNames.h"
#include "core/net/ServerLink.h"
#include "core/time/TimeManagerCore.h"
#include "hud/ToastManager.h"
#include "model/Player.h"
#include "model/Tribe.h"
#include "net/thrift/ChatRecords.h"
#include "net/thrift/CoopRecords.h"
#include "rules/ScriptEngine.h"
#include "social/chat/ChatWatchdogHandler.h"
#include "social/chat/DonationRequestManager.h"
#include "social/coop/CoopManager.h"
#include "ui/screens/Navigator.h"

#include <charconv>

namespace marnavo {
namespace {

using ChatMessageType = TribeChatController::ChatMessageType;

constexpr std::pair<std::string_view, ChatMessageType> markers[] = {
    {"[TRIBE_CHANGE_NOTIFICATION]", ChatMessageType::tribeChangeNotification},
    {"[TRIBE_MEMBER_LEFT]", ChatMessageType::tribeMemberLeftNotification},
    {"[ADMIN_ENROLLED_IN_COOP]", ChatMessageType::coopShipEnrollNotification},
    {"[ADMIN_CHOSE_NEW_COOP_SHIP]", ChatMessageType::coopShipPickedNotification},
    {"[COOP_EVENT_STARTED]", ChatMessageType::coopEventStartedNotification},
    {"[COOP_EVENT_ENDED]", ChatMessageType::coopEventEndedNotification},
    {"[COOP_CHOSEN_SHIP_ENDED]", ChatMessageType::coopCurrentShipEndedNotification},
    {"[COOP_EVENT_IS_CLOSING]", ChatMessageType::coopEventIsColsingNotification},
    {"[TRIBE_MEMBER_PROMOTE]", ChatMessageType::tribeMemberPromoteNotification},
    {"[TRIBE_MEMBER_DEMOTE]", ChatMessageType::tribeMemberDemoteNotification},
    {"[COOP_SHOUTED]", ChatMessageType::coopShoutNotification},
};

// The text of a notification line is this word followed by the number of gifts it stands for, such
// as "Notification3".
constexpr std::string_view notification = "Notification";

// A missing sender counts as id 0, as does a missing owner below, so the comparisons need no null
// checks.
std::int64_t SenderId(const ChatMessageData& message) {
    return message.player ? message.player->id : 0;
}

std::int64_t OwnerId(const DonationRequest& request) {
    return request.owner ? request.owner->id : 0;
}

// The wire's ids of players have 32 bits.
std::int64_t OwnId() {
    return static_cast<std::int32_t>(Player::instance()->id());
}

// Tells a request from a gift: a request is sent by its owner, a gift by the giver with the
// owner's request inside. The functions below rely on this distinction.
bool IsRequestEntry(const ChatMessageData& message) {
    return message.donationRequest && OwnerId(*message.donationRequest) == SenderId(message);
}

bool IsOwnRequest(const DonationRequest& request) {
    return OwnerId(request) == OwnId();
}

// Only for a message that carries a donation request; check that first, as IsRequestEntry does.
std::int64_t RequestId(const ChatMessageData& message) {
    return message.donationRequest->id;
}

bool IsCollected(const DonationRequest& request) {
    return request.isCollected.IsSet() && request.isCollected;
}

// A donation speaks for the held request only when it is that very request, with a count that it can hold.
bool BelongsTo(const DonationRequest& donated, const DonationRequest& held) {
    return donated.id == held.id && OwnerId(donated) == OwnerId(held) && donated.product == held.product &&
           donated.maxValue == held.maxValue && donated.createdAt == held.createdAt && donated.currentValue >= 0 &&
           donated.currentValue <= donated.maxValue;
}

// The first line with a key wins and the order is kept, so the sorting done before decides which
// copy stays.
ChatController::ChatList Distinct(ChatController::ChatList list) {
    ChatController::ChatList distinct;
    std::unordered_set<std::string> seen;
    for (auto& each : list)
        if (seen.insert(each->chatMessageKey()).second)
            distinct.push_back(std::move(each));
    return distinct;
}

// Stable, so that lines with the same timestamp keep the order in which they stood.
void SortByTimestamp(ChatController::ChatList& list) {
    std::ranges::stable_sort(list, {}, [](const auto& each) { return each->timestamp; });
}

} // namespace

ChatMessageType TribeChatController::GetMessageType(const ChatMessageData& message) {
    const std::string_view text = message.message.IsSet() ? std::string_view(*message.message) : std::string_view();
    // The whole text must equal a marker, so the order of the table does not matter, and a marker
    // inside a longer line is plain text. A marker also wins over a donation request in the same
    // message.
    for (const auto& [marker, type] : markers)
        if (text == marker)
            return type;
    if (message.donationRequest)
        return Contains(text, notification) ? ChatMessageType::donationNotification : ChatMessageType::donation;
    // A text in brackets that is no known marker is typed none and so stays out of the list:
    // "[abc]" is hidden, while "[abc" and "abc]" are ordinary messages.
    if (text.empty() || !text.starts_with('['))
        return ChatMessageType::message;
    return text.ends_with(']') ? ChatMessageType::none : ChatMessageType::message;
}

ChatMessageType TribeChatController::GetLastMessageType() {
    return chatList.empty() ? ChatMessageType::none : GetMessageType(*chatList.back());
}

// "Notification3" gives 3. An empty rest, other characters, a number below 1 or one too large
// gives 1. The largest int is refused as well, because the caller adds one to the result.
int TribeChatController::NotificationCount(std::string_view text) {
    const std::string digits = Replace(text, notification, "");
    int count = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count);
    const bool whole = error == std::errc() && end == digits.data() + digits.size();
    return whole && count >= 1 && count < std::numeric_limits<int>::max() ? count : 1;
}

std::string TribeChatController::GetChatTopic() {
    const auto tribe = _player() ? _player()->tribe : nullptr;
    const std::string id = tribe && tribe->tribeData ? ToString(tribe->tribeData->id) : "";
    if (id.empty())
        return ChatWatchdogHandler::notInitializedString;
    return ChatWatchdogHandler::GetChannelTopic(SubChannelType::TribeChat, id);
}

// Goes to zero or below once the time is up. With a delay of 3600, a request created at 10000 has
// 1600 left at 12000 and -400 at 14000. Without a request the answer is 0, which reads as run out.
int TribeChatController::GetRemainedTime(const DonationRequest* request) {
    if (!request)
        return 0;
    const int delay = ScriptEngine::instance()->GetVariable("@requestDelayTime", ExecutionContext("tribe")).AsInt();
    return delay + request->createdAt - TimeManagerCore::UtcNowTimestamp();
}

Task<> TribeChatController::OnLoaderKilled() {
    co_await ChatController::OnLoaderKilled();
    const auto tribe = _player()->tribe;
    if (!tribe)
        co_return;
    tribe->DataChanged.Add(this, &TribeChatController::Tribe_DataChangedHandler);
    // An expulsion leaves the chat before the tribe's data go.
    tribe->unsubscribeFromChat = [self = Ref(this)]() -> Task<> {
        // The Ref is tested when the tribe calls this, so a controller that is gone by then yields
        // an empty task.
        return self ? self->UnsubscribeFromChat() : Task<>();
    };
}

Task<> TribeChatController::Tribe_DataChangedHandler() {
    const auto tribe = _player()->tribe;
    // Without tribe data there is no topic and nothing to show, so the list is emptied and the
    // server is not asked.
    if (!tribe->tribeData) {
        ClearChatlist();
        co_return;
    }
    if (!IsSubscribeToChatChannel())
        co_await InitialChatMessages();
    // Asked for at every change of the data, after the subscription and history if those were
    // needed, so that the server's requests are put into a list that already holds the chat.
    co_await GetMyTribeDonationRequestsAndRefreshChatList();
}

void TribeChatController::OnChatMessageReceived(const ChatEvent::ChatMessageEventArgs& args) {
    isLastMessageDonation = GetMessageType(*args.chatMessage) == ChatMessageType::donation;
    // The key is noted before the base class handles the message. Notification lines have a type
    // of their own and are not noted here.
    if (isLastMessageDonation)
        alreadyLoadedMessageIds.insert(args.chatMessage->chatMessageKey());
    ChatController::OnChatMessageReceived(args);
}

Task<> TribeChatController::RequestToSubscribe() {
    co_await ChatController::RequestToSubscribe();
    // The list is processed even when the subscription did not succeed without throwing, so
    // finished requests leave it either way.
    ProcessTribeChatListForListUI();
}

void TribeChatController::ChatListRefresh() {
    ProcessTribeChatListForListUI();
    ChatList requests;
    for (const auto& each : chatList)
        if (IsRequestEntry(*each)) {
            // A request is sorted by its creation, whatever time its message carried.
            each->timestamp = each->donationRequest->createdAt;
            requests.push_back(each);
        }
    ChatController::ChatListRefresh();
    // The requests set aside are put back after the base refresh, so whatever that drops, they
    // stay. Those that it kept now stand twice, and Distinct removes the second copy once the list
    // is sorted.
    chatList.insert(chatList.end(), requests.begin(), requests.end());
    SortByTimestamp(chatList);
    chatList = Distinct(std::move(chatList));

    if (IsLastMessageArrivedLessThanAMinuteAgo()) {
        // A busy chat brings many lines a second: only the markers, which the checks act on, are worth a log line.
        if (const ChatMessageType type = GetLastMessageType(); type != ChatMessageType::message)
            Ulvlogger::LogInfoFormat("the last message is arrived less than a minute ago and it's type is {0}",
                                     EnumName(type));
        // The checks look at the newest line only, so a marker followed by another line before the
        // refresh is not acted on here.
        CheckForTribeEvent();
        if (_player()->level() >= CoopManager::GetUnlockLevel())
            CheckForCoopEvent();
    }
}

// Builds a new list in one pass from the old one, notes the player's latest request, then removes
// what is finished. A gift is matched only with requests already placed in the new list, so a
// request has to come before its gifts.
void TribeChatController::ProcessTribeChatListForListUI() {
    ChatList result;
    for (const auto& each : chatList) {
        if (each->donationRequest)
            ProcessAndAddDonationChatMessageToList(result, each);
        else if (GetMessageType(*each) != ChatMessageType::none)
            result.push_back(each);
    }

    // Searched before the removal below, so that an own request just marked as collected is still
    // found.
    if (const auto found = GetLastDonationRequestOfCurrentPlayerFromChatList(result))
        if (const auto manager = _donationRequestManager()) {
            const auto& known = manager->lastDoantionRequestOfCurrentPlayer;
            // The held request gives way to one of another owner, to one created at the same time
            // or later, or to one collected no earlier. If the held one was created at 100, one
            // from 90 replaces it only when both have a collection time and the older one's is not
            // smaller.
            if (!known || OwnerId(*known) != OwnerId(*found) || found->createdAt >= known->createdAt ||
                (found->collectedAt.IsSet() && known->collectedAt.IsSet() && found->collectedAt >= known->collectedAt))
                manager->lastDoantionRequestOfCurrentPlayer = found;
        }

    std::erase_if(result, [](const auto& each) {
        if (!each->donationRequest)
            return false;
        const DonationRequest& request = *each->donationRequest;
        if (IsCollected(request))
            return true;
        // A notification line stays until its request is marked as collected; the time limits
        // below are for request entries.
        if (!IsRequestEntry(*each))
            return false;
        const int remaining = GetRemainedTime(&request);
        // The player's own request outlives its time while there is something to collect: with 2
        // units given it stays after the time is up, with 0 it goes. Another member's request goes
        // as soon as it is full or its time is up.
        if (IsOwnRequest(request))
            return remaining <= 0 && request.currentValue <= 0;
        return remaining <= 0 || request.currentValue >= request.maxValue;
    });
    chatList = std::move(result);
    UpdateNotificationBadge();
}

void TribeChatController::ProcessAndAddDonationChatMessageToList(ChatList& result,
                                                                 const std::shared_ptr<ChatMessageData>& message) {
    const DonationRequest& request = *message->donationRequest;
    if (IsRequestEntry(*message)) {
        // One entry per request id: the first stays, and a later one adds only its collected mark
        // and time. A collected request with no earlier entry is not added at all.
        const auto held = std::ranges::find_if(
            result, [&](const auto& each) { return IsRequestEntry(*each) && RequestId(*each) == request.id; });
        if (held == result.end()) {
            if (!IsCollected(request))
                result.push_back(message);
        } else if (IsCollected(request)) {
            (*held)->donationRequest->isCollected = true;
            if (request.collectedAt.IsSet())
                (*held)->donationRequest->collectedAt = *request.collectedAt;
        }
        return;
    }

    const int related = FindRelatedDonationRequestInChatList(result, *message);
    // A gift that disagrees with the entry held is ignored, so it can neither change nor remove
    // that entry. With no entry to compare, only its count is checked against 0 and the maximum.
    if (related >= 0 ? !BelongsTo(request, *result[related]->donationRequest)
                     : request.currentValue < 0 || request.currentValue > request.maxValue)
        return;
    // A gift to an open request, or to the player's own uncollected one, updates the list;
    // otherwise the entry is removed. For another member's request of 5, a gift that brings the
    // count to 4 updates the entry, and one that brings it to 5 takes it out.
    if (!IsCollected(request) &&
        (IsOwnRequest(request) || (request.currentValue < request.maxValue && GetRemainedTime(&request) > 0))) {
        UpdateCurrentValueOfRelatedDonationRequestAndCreateOrUpdateADonationNotification(result, related, message);
    } else if (related >= 0) {
        result.erase(result.begin() + related);
    }
}

void TribeChatController::UpdateCurrentValueOfRelatedDonationRequestAndCreateOrUpdateADonationNotification(
    ChatList& result, int relatedIndex, const std::shared_ptr<ChatMessageData>& donation) {
    if (relatedIndex >= 0) {
        // A copy: the entry is marked collected later, and the donor's line must not be marked with it.
        auto& held = result[relatedIndex]->donationRequest;
        // Only a higher count replaces the held one, so gifts that come out of order do no harm: 3
        // followed by 2 leaves 3.
        if (held->currentValue < donation->donationRequest->currentValue)
            held = std::make_shared<DonationRequest>(*donation->donationRequest);
    }
    // Only the owner is told of gifts, and not of one that carries the owner as sender. Gifts
    // between other members add no line of their own.
    if (IsOwnRequest(*donation->donationRequest) && SenderId(*donation) != OwnId())
        CreateOrUpdateDonationNotification(result, donation);
}

void TribeChatController::CreateOrUpdateDonationNotification(ChatList& result,
                                                             const std::shared_ptr<ChatMessageData>& donation) {
    const DonationRequest& request = *donation->donationRequest;
    // Searched from the end for the newest notification of the same giver and the same request. It
    // must be the newest line for a merge, so any line in between starts a new notification.
    const auto last = std::ranges::find_if(result.rbegin(), result.rend(), [&](const auto& each) {
        return each->donationRequest && RequestId(*each) == request.id &&
               OwnerId(*each->donationRequest) == OwnerId(request) && SenderId(*each) == SenderId(*donation) &&
               Contains(*each->message, notification);
    });
    // Within the time limit, a second gift turns "Notification1" into "Notification2" on the line
    // already there, and the new message is not added. That line's timestamp stays, so the limit
    // runs from its first gift.
    if (last != result.rend() && last == result.rbegin() &&
        donation->timestamp - (*last)->timestamp <= notificationComboTimeLimit) {
        (*last)->message = std::string(notification) + ToString(NotificationCount(*(*last)->message) + 1);
        (*last)->donationRequest->currentValue = request.currentValue;
        return;
    }
    // A line from an earlier pass already has its count and keeps it: "Notification3" is not set
    // back to 1.
    if (!Contains(*donation->message, notification))
        donation->message = std::string(notification) + "1";
    result.push_back(donation);
}

// The index holds only until the list is changed; -1 means that the request has no entry.
int TribeChatController::FindRelatedDonationRequestInChatList(const ChatList& list, const ChatMessageData& donation) {
    for (std::size_t index = 0; index < list.size(); ++index)
        if (IsRequestEntry(*list[index]) && RequestId(*list[index]) == RequestId(donation))
            return static_cast<int>(index);
    return -1;
}

// The sender must be the player too, so a gift from another member, which carries the player's
// request, is passed over. Null when there is no such entry.
std::shared_ptr<DonationRequest>
TribeChatController::GetLastDonationRequestOfCurrentPlayerFromChatList(const ChatList& list) const {
    for (const auto& each : std::views::reverse(list))
        if (each->donationRequest && IsOwnRequest(*each->donationRequest) && SenderId(*each) == OwnId())
            return each->donationRequest;
    return nullptr;
}

Task<> TribeChatController::GetMyTribeDonationRequestsAndRefreshChatList() {
    const NetworkResult result = co_await ServerLink::SendAPIRequestAsync(
        {.url = AppController::baseURL() + AppConfig::DEF_DONATION_GET_MY_TRIBE_ACTIVE_DONATION_REQUESTS});
    // On a refusal the list stays as it was, with the requests known so far.
    if (!result.ok()) {
        Ulvlogger::LogWarningFormat("Calling GetMyTribeDonationRequests API failed with a result code of {0}",
                                    result.response);
        co_return;
    }
    const auto list = Decode<DonationRequestList>(result.data);
    // The server's list replaces all request entries, so those it no longer holds disappear. The
    // removal follows the wait, so entries that came in during the call are replaced too.
    std::erase_if(chatList, [](const auto& each) { return IsRequestEntry(*each); });
    for (const auto& request : list->donationRequests) {
        const auto entry = std::make_shared<ChatMessageData>(request->owner, "", request->createdAt);
        entry->donationRequest = request;
        // The same at every load, so that what was seen of it stays seen.
        entry->id = "donationRequest" + ToString(*request->id);
        chatList.push_back(entry);
    }
    // Sorted before the refresh, because processing goes through the list in order and must meet a
    // request before its gifts. The new entries stand at the end until then.
    SortByTimestamp(chatList);
    ChatListRefresh();
}

bool TribeChatController::IsMembershipMarker(ChatMessageType type) {
    switch (type) {
    case ChatMessageType::tribeChangeNotification:
    case ChatMessageType::tribeMemberLeftNotification:
    case ChatMessageType::tribeMemberPromoteNotification:
    case ChatMessageType::tribeMemberDemoteNotification: return true;
    default: return false;
    }
}

// An empty list has the type none, so past this check there is a last message. Its key goes along
// to name the marker behind the request.
void TribeChatController::CheckForTribeEvent() {
    if (IsMembershipMarker(GetLastMessageType()))
        _player()->tribe->ScheduleTribeDataRequest(lastMessage()->chatMessageKey());
}

// A member who joined or left while the connection was down is told only by the history, where later lines may
// follow the marker: the tribe is asked for once more for the newest marker that its data may lack.
void TribeChatController::HistoryBrought(const ChatList& newMessages) {
    if (!_player()->hasTribe())
        return;
    const auto& tribe = _player()->tribe;
    // Searched from the end, which finds the newest if the lines come oldest first. A marker from
    // the very second of the last request still counts: with the tribe asked for at 500, one from
    // 499 is passed over and one from 500 is not.
    const auto marker = std::ranges::find_if(newMessages.rbegin(), newMessages.rend(), [&](const auto& message) {
        return IsMembershipMarker(GetMessageType(*message)) && message->timestamp >= tribe->askedAt();
    });
    if (marker != newMessages.rend())
        tribe->ScheduleTribeDataRequest((*marker)->chatMessageKey());
}

void TribeChatController::CheckForCoopEvent() {
    const auto coop = _coopManager();
    switch (const ChatMessageType type = GetLastMessageType()) {
    // Anyone on the topic can post this too: whether the tribe has enrolled comes with the tribe's record from the
    // server, which the coop manager follows.
    case ChatMessageType::coopShipEnrollNotification:
        // The player who enrolled the tribe gets neither the toast nor the new request. Names are
        // compared here, not ids.
        if (*lastMessage()->player->name != _player()->playerName()) {
            _player()->tribe->ScheduleTribeDataRequest(lastMessage()->chatMessageKey());
            ShowCoopToast("coop_enrolment_toast_message", {}, [] { _coopManager()->OpenProperView(); });
        }
        break;
    case ChatMessageType::coopShipPickedNotification:
        // The toast carries the name of the member who chose. On a tap the top screen is closed
        // first, and the ship event is raised only outside the reward states.
        if (coop->AllowedToCooperate())
            ShowCoopToast("coop_ship_pick_toast_message_with_name", *lastMessage()->player->name, [this] {
                _navigator()->Pop();
                if (!_coopManager()->InRewardStates())
                    ShipChooseToastClicked.Raise(this);
            });
        break;
    case ChatMessageType::coopEventStartedNotification: DispatchOnCoopEventStartedEvent(); break;
    case ChatMessageType::coopCurrentShipEndedNotification:
        // Shown only while the event runs for a player who may take part; in other states the
        // marker has no effect.
        if (coop->AllowedToCooperate() && coop->coopState() == CoopState::DuringTheEvent)
            ShowCoopToast("tribe_coop_current_ship_ended_chat_message", {}, [] { _coopManager()->OpenProperView(); });
        break;
    // Anyone on the topic can post these, so the server is asked how the event stands.
    case ChatMessageType::coopEventEndedNotification: AskForCurrentCoopEvent(type); break;
    case ChatMessageType::coopEventIsColsingNotification: AskForCurrentCoopEvent(type); break;
    // Shouts, membership markers and ordinary lines need nothing here.
    default: break;
    }
}

void TribeChatController::ShowCoopToast(const std::string& key, const std::string& name,
                                        std::function<void()> callback) {
    AnyMap bundle{{"text", key}, {"icon", "ship-icon"}};
    // The parameter is set only for texts that take a name.
    if (!name.empty())
        bundle.Set("textParam", name);
    _toastManager()->AddToQueue(
        {.type = ToastType::simple, .bundle = std::move(bundle), .callback = std::move(callback)});
}

// An event that the server no longer holds has ended, and one whose end has come is closing. A closing marker for an
// event whose time runs on is not believed: its ship would leave and its player wait for a reward that never comes.
Task<> TribeChatController::AskForCurrentCoopEvent(ChatMessageType marker) {
    const NetworkResult result = co_await ServerLink::SendAPIRequestAsync(
        {.url = AppController::baseURL() + AppConfig::DEF_GET_CURRENT_COOP, .reloadOnServerFailure = false});
    // Without an answer neither event is raised, so the state of the coop stays as it is.
    if (!result.ok())
        co_return;
    const auto coop = Decode<CoopData>(result.data);
    // An id of 0 means that the server holds no event. That raises the ended event for a closing
    // marker as well.
    if (coop->id == 0) {
        DispatchOnCoopEventEndedNotificationReceivedEvent();
        co_return;
    }
    // An ended marker has no effect while the server still holds the event.
    if (marker != ChatMessageType::coopEventIsColsingNotification)
        co_return;
    // With a leeway of 60, an end 60 ahead is accepted as closing and one 61 ahead is not. An end
    // already past gives a negative difference and is accepted.
    if (coop->endTime - TimeManagerCore::UtcNowTimestamp() > closingLeeway) {
        Ulvlogger::LogWarningFormat("A closing marker came for coop {0}, which the server has running until {1}",
                                    coop->id, coop->endTime);
        co_return;
    }
    // The toast is only for players who may take part, but the closing event below is raised for
    // the others too.
    if (_coopManager()->AllowedToCooperate())
        ShowCoopToast("tribe_coop_event_is_closing_chat_message", {}, {});
    DispatchOnCoopEventClosingNotificatiionReceivedEvent();
}

void TribeChatController::DispatchOnCoopEventStartedEvent() {
    OnCoopEventStartedNotificationReceived.Raise(this);
}

void TribeChatController::DispatchOnCoopEventClosingNotificatiionReceivedEvent() {
    OnCoopEventClosingNotificationReceived.Raise(this);
}

void TribeChatController::DispatchOnCoopEventEndedNotificationReceivedEvent() {
    OnCoopEventEndedNotificationReceived.Raise(this);
}

} // namespace marnavo
