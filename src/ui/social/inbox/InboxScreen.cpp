/*
 * Shows the messages that InboxIndicator holds and carries out the buttons of their rows. The
 * screen keeps no list of its own: RemoveItem edits the indicator's list, and RefreshList hands it
 * to the recycler again. A press arrives in OnClickEventCalled with the row and a ready form, and
 * the message's kind picks the handler. Messages sent through Post leave the list at once, before
 * the server has answered, while a broadcast gift stays until its answer is good. Answers marked
 * stale are dropped.
 */
#include "ui/social/inbox/InboxScreen.h"

#include "base/Format.h"
#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "core/Toolbox.h"
#include "core/UserPrefs.h"
#include "core/net/ServerLink.h"
#include "engine/widgets/Button.h"
#include "map/SceneManager.h"
#include "map/buildings/Ports.h"
#include "model/Player.h"
#include "model/Requirements.h"
#include "model/Tribe.h"
#include "net/thrift/EventRecords.h"
#include "net/thrift/InboxRecords.h"
#include "net/thrift/PlayerRecords.h"
#include "rules/ScriptEngine.h"
#include "session/ServerMessageManager.h"
#include "ui/GUIUtils.h"
#include "ui/IndicatorZone.h"
#include "ui/alerts/LogManager.h"
#include "ui/flying/GUIAnimator.h"
#include "ui/lists/RecyclerVerticalScroll.h"
#include "ui/popups/PopupManager.h"
#include "ui/social/inbox/InboxIndicator.h"
#include "ui/social/inbox/ServerMessageItem.h"

namespace marnavo {
namespace {

using MessageType = ServerMessageManager::MessageType;

constexpr Color red{1, 0, 0, 1};

// What the club shows of friends and their gifts has changed.
void ReloadClub() {
    // Does nothing while there is no scene or the map has no club.
    if (const Ref<SceneManager> scene = SceneManager::instance())
        if (const Ref<Club> club = scene->mapElements.Get<Club>(MapElementType::club))
            club->InvokeUpdateData();
}

void Alert(const std::string& key, LogManager::Type type, Color color, const AnyList& param = {}) {
    LogManager::instance()->Alert(key, type, color, LogManager::AlertPosition::middle, param);
}

} // namespace

void InboxScreen::Open(const ScreenArgs* args) {
    BaseScreen::Open(args);
    // The owner is the one whose OnClickEventCalled gets the rows' presses, so it is set before
    // the rows are first filled.
    recyclerView->owner = this;
    RefreshList();
}

void InboxScreen::RefreshList() {
    // Without an indicator the list counts as empty, and the text for an empty inbox appears.
    const Ref<InboxIndicator> indicator = InboxIndicator::instance();
    const InboxIndicator::Messages messages = indicator ? indicator->messages : InboxIndicator::Messages{};
    recyclerView->AddDataToSource(messages);
    recyclerView->RefillCells();
    inboxEmptyText->SetActive(messages.empty());
}

void InboxScreen::OnPushTransitionCompleted() {
    BaseScreen::OnPushTransitionCompleted();
    // The rows have their widths now, and with them the heights of their bodies: as many as fit.
    RefreshList();
    const Ref<InboxIndicator> indicator = InboxIndicator::instance();
    // This also guards the search below, since the maximum of an empty range is undefined.
    if (!indicator || indicator->messages.empty())
        return;
    // The reminder, whose time is 0, may come first: the mark is the latest time of them all.
    const int newest =
        std::ranges::max(indicator->messages, {}, [](const auto& message) { return message->createdAt; })->createdAt;
    // The mark moves only forward. With times 0, 500 and 300 the newest is 500: a mark of 400
    // becomes 500 and the badge is refreshed, while a mark of 500 is left alone and nothing is
    // written.
    if (newest > UserPrefs::GetInt(UserPrefs::prefKey::last_inbox_read_at)) {
        UserPrefs::SetInt(UserPrefs::prefKey::last_inbox_read_at, newest);
        indicator->RefreshBadge();
    }
}

void InboxScreen::RemoveItem(const std::shared_ptr<InboxMessage>& message, bool addToExcluded) {
    // The message is matched by pointer, not by id, so callers pass the very object that the row
    // was given.
    if (const Ref<InboxIndicator> indicator = InboxIndicator::instance())
        std::erase(indicator->messages, message);
    // The markers of excluded messages are joined into one saved string, each new one at its end.
    // This happens even when there is no indicator.
    if (addToExcluded)
        UserPrefs::SetString(UserPrefs::prefKey::excluded_messages,
                             UserPrefs::GetString(UserPrefs::prefKey::excluded_messages) +
                                 InboxIndicator::ExclusionMarker(message->id));
    RefreshList();
}

// Sends the whole form, its own "url" entry included, to the given address. A caller that passes
// an answer also declares Conflict an expected refusal; without one, no refusal is expected and
// the result is ignored.
void InboxScreen::Post(const std::string& url, const StringMap& form,
                       std::function<void(InboxScreen&, const NetworkResult&)> answer) {
    // Tied to the screen, so that an answer from before a restart reaches nobody.
    ServerLink::SendAPIRequest(this,
                               {.url = url,
                                .content = Toolbox::ConvertDicToKeyValueString(form),
                                .expectedRefusal = answer ? std::optional(HttpStatus::Conflict) : std::nullopt},
                               [this, answer = std::move(answer)](const NetworkResult& result) {
                                   // The screen is handed to the answer as an argument, so the
                                   // callers' lambdas need not capture it.
                                   if (answer && !result.stale())
                                       answer(*this, result);
                               });
}

void InboxScreen::OnClickEventCalled(const ListEvent::ListCustomEventArgs& args) {
    const auto row = args.selectedItem.Get<Ref<InboxItemRenderer>>();
    const auto form = args.data.Get<StringMap>();
    // The row and the form are what InboxItmButtonAction packed. A press that lacks either, or
    // whose row is gone, is ignored.
    if (!row || !*row || !form)
        return;
    // A copy of the pointer, not a reference into the row: RemoveItem refills the list, and the
    // row may then hold another message while this one is still in use.
    const std::shared_ptr<InboxMessage> message = (*row)->inboxMessageItem->messageData;
    if (!message)
        return;
    const std::string base = AppController::baseURL();
    switch (MessageType((*row)->inboxMessageItem->messageType)) {
    case MessageType::MESSAGE_ANNOUNCEMENT:
    case MessageType::MESSAGE_EVENT_MAP_VISIT: FollowLink(message, *form); break;
    case MessageType::MESSAGE_EVENT_INVITE_TO_TRIBE: AnswerTribeInvitation(message, *form); break;
    case MessageType::MESSAGE_EVENT_JOIN_REQUEST: DecideJoinRequest(message, *form); break;
    case MessageType::MESSAGE_EVENT_GIFT: CollectGift(message, *form, **row); break;
    case MessageType::MESSAGE_EVENT_FRIEND_REQUEST:
    case MessageType::MESSAGE_EVENT_FRIEND_ACCEPTED:
        // The form names the path here: "relation/decideFriendship" for a request,
        // "inbox/deleteMessage" for an acceptance. The base address goes in front of it.
        Post(base + form->GetOr("url"), *form);
        ReloadClub();
        RemoveItem(message, false);
        break;
    case MessageType::MESSAGE_EVENT_BROADCAST_GIFT: CollectBroadcastGift(message, *form); break;
    case MessageType::MESSAGE_EVENT_JOIN_RESULT:
    case MessageType::MESSAGE_EVENT_INVITE_RESULT:
        // The press only acknowledges the news, and its row is taken out without waiting. A
        // failure is therefore logged and not shown to the player.
        Post(base + form->GetOr("url"), *form, [](InboxScreen&, const NetworkResult& result) {
            if (!result.ok())
                Ulvlogger::LogWarning("Join result call back is : " + HttpStatus::Name(result.response));
        });
        RemoveItem(message, false);
        break;
    case MessageType::MESSAGE_ENTER_YOUR_EMAIL:
        // Nothing is sent for this kind: the account popup opens and the message leaves the list.
        _popupManager()->Add(PopupType::account);
        RemoveItem(message, false);
        break;
    default: break;
    }
}

void InboxScreen::FollowLink(const std::shared_ptr<InboxMessage>& message, const StringMap& form) {
    const std::string url = form.GetOr("url");
    if (url.empty())
        return;
    StringMap query;
    try {
        // The link is read as a query, so one holding deleteMessage=true asks for its message to
        // be removed when followed. Other links leave the message in the list.
        query = Toolbox::ConvertQueryStringToDic(url);
    } catch (const std::invalid_argument&) {
        // A query that can't be read asks for nothing more, and the link still opens.
    }
    if (query.GetOr("deleteMessage") == "true") {
        Post(AppController::baseURL() + AppConfig::DEF_INBOX_DELETE_MESSAGE_URL, form);
        // Excluded as well as deleted, so that a later list which still holds the message does not
        // bring it back on this device.
        RemoveItem(message, true);
    }
    GUIUtils::OpenURL(url);
}

void InboxScreen::AnswerTribeInvitation(const std::shared_ptr<InboxMessage>& message, const StringMap& form) {
    // GenerateButtonAction leaves the decision out when the link has no tribe id. Nothing is sent
    // then, and the invitation stays in the list.
    const std::string* decision = form.Find("decision");
    if (!decision)
        return;
    const std::string url = AppController::baseURL() + AppConfig::DEF_TRIBE_DECIDE_INVITE;
    // Refusals are handled before the check for a tribe, so a player who already belongs to one
    // can still turn an invitation down.
    if (*decision != "accept") {
        Post(url, form, [](InboxScreen&, const NetworkResult& result) {
            if (!result.ok())
                Ulvlogger::LogWarning("tribe invitation request rejected call back is : " +
                                      HttpStatus::Name(result.response));
        });
        RemoveItem(message, false);
        return;
    }
    // This returns before sending or removing, which leaves the invitation in the list to be
    // accepted once the player has left the tribe.
    if (_player()->hasTribe()) {
        // The text names the tribe that could not be joined, which the invitation's body holds.
        Alert("should_leave_tribe_first_message", LogManager::Type::info,
              GUIUtils::GetColor(GUIUtils::Colors::unavailbledOrange), {std::string(message->body)});
        return;
    }
    Post(url, form,
         [](InboxScreen& screen, const NetworkResult& result) { screen.TribeDecisionAnswered(result, true); });
    RemoveItem(message, false);
}

void InboxScreen::DecideJoinRequest(const std::shared_ptr<InboxMessage>& message, const StringMap& form) {
    // Accepting and rejecting take the same path, as the decision travels inside the form.
    Post(AppController::baseURL() + AppConfig::DEF_TRIBE_DECIDE_JOIN, form,
         [](InboxScreen& screen, const NetworkResult& result) { screen.TribeDecisionAnswered(result, false); });
    RemoveItem(message, false);
}

// A new member's tribe comes with its answer; so does the tribe that an elder has let someone into.
void InboxScreen::TribeDecisionAnswered(const NetworkResult& result, bool joined) {
    // A conflict has a message of its own, so it is tested before the general check, which ends
    // the other failures without an alert.
    if (result.response == HttpStatus::Conflict) {
        Alert("tribe_limit_reached", LogManager::Type::error, red);
        return;
    }
    const auto& tribe = _player()->tribe;
    if (!result.ok() || !tribe)
        return;
    if (joined) {
        // Joining replaces the tribe's data with a new object, while an elder's decision is read
        // into the existing one, so those who share that object see the change.
        tribe->tribeData = Decode<TribeData>(result.data);
    } else {
        // Without the tribe's data there is nothing to bring up to date.
        if (!tribe->tribeData)
            return;
        tribe->tribeData->Read(result.data);
    }
    // Fired last, so that listeners find the new data in place.
    tribe->FireDataChanged();
}

void InboxScreen::CollectGift(const std::shared_ptr<InboxMessage>& message, const StringMap& form,
                              InboxItemRenderer& row) {
    ExecutionContext context("gift", nullptr, "OnGiftCollect");
    // If the event is not carried through, the method stops here: nothing goes to the server and
    // the gift stays in the list.
    if (!_scriptEngine()->FireEvent(context))
        return;
    ServerLink::instance()->AddEvent("OnGiftCollect", form);
    ReloadClub();
    // Excluded until a list comes without it, or one answered before the event arrives would offer it again.
    RemoveItem(message, true);
    const Vec3 from = row.inboxMessageItem->moreButton->node().position();
    // The rewards are read from the same context the event was fired with, so it has to live until
    // here. The loop makes flights and adds no resources itself.
    const Variant rewards = _scriptEngine()->GetVariable("@giftRewards", context);
    for (const Requirement& reward : Requirements(rewards.AsMap()))
        GUIAnimator::Achieve(reward, from, 1.5s, 0s, false);
}

void InboxScreen::CollectBroadcastGift(const std::shared_ptr<InboxMessage>& message, const StringMap& form) {
    // This does not go through Post because it differs in three ways: the address is the message's
    // own, used without the base address, the expected refusal is NotFound, and the message is
    // removed only after a good answer. The handler holds the message's pointer, which keeps it
    // alive until then.
    ServerLink::SendAPIRequest(this,
                               {.url = *message->url,
                                .content = Toolbox::ConvertDicToKeyValueString(form),
                                .expectedRefusal = HttpStatus::NotFound},
                               [this, message](const NetworkResult& result) {
                                   if (!result.stale())
                                       BroadcastGiftAnswered(message, result);
                               });
}

void InboxScreen::BroadcastGiftAnswered(const std::shared_ptr<InboxMessage>& message, const NetworkResult& result) {
    // On a failure the message stays in the list and the screen stays open.
    if (!result.ok()) {
        Alert("broadcast_gift_collected", LogManager::Type::error, {});
        return;
    }
    const auto reply = Decode<NetworkResultData>(result.data);
    // A reply without a reward counts as an empty one, so neither way below has to test for it.
    const Requirements rewards(reply->reward.IsSet() ? *reply->reward : OrderedMap<int, int>());
    if (reply->giftDialogMessage) {
        // The popup grants these rewards itself when it closes. Adding them here too would pay
        // them twice.
        _popupManager()->Add(PopupType::giftMessage,
                             AnyMap{{"inboxMessage", reply->giftDialogMessage}, {"rewards", Any::Box(rewards)}});
    } else {
        const Ref<IndicatorZone> inbox = IndicatorZone::Of(IndicatorZone::Kind::inbox);
        // Without the inbox button's zone the flights start at the origin.
        const Vec3 from = inbox ? inbox->icon->position() : Vec3{};
        for (int index = 0; index < std::ssize(rewards); ++index) {
            // The resource is added right away and only its flight is delayed: three rewards set
            // off after 0.5, 1.4 and 2.3 s.
            _player()->AddResource(rewards[index], Player::Reason::Gift, "broadcast");
            GUIAnimator::Reward(rewards[index], from, 1s, Seconds(0.9 * index + 0.5), false);
        }
    }
    // The message whose button was pressed: the reply's rank can't tell an id of more than 32 bits.
    RemoveItem(message, true);
    Close();
}

} // namespace marnavo
