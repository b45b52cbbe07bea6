/*
 * Opens the menu on a player's row and carries out the entry that is chosen. A pointer release
 * takes the record from the row, works out the button types from its relationType and turns them
 * into list data before the base class handles the event. A click comes back as an index into that
 * same list of types. From there an entry posts to the server, hands the work to the list's owner,
 * opens a popup or visits the map. The record is shared with the row, so a gift time written here
 * is still there when the menu opens again.
 */
#include "ui/social/players/FriendItemButtonListTooltipTrigger.h"

#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "core/GameManager.h"
#include "core/Toolbox.h"
#include "core/net/ServerLink.h"
#include "core/time/TimeManagerCore.h"
#include "map/SceneManager.h"
#include "map/buildings/Ports.h"
#include "model/Player.h"
#include "model/ProfileKeyValueManager.h"
#include "model/Tribe.h"
#include "net/thrift/PlayerRecords.h"
#include "rules/ScriptEngine.h"
#include "ui/GUIUtils.h"
#include "ui/alerts/LogManager.h"
#include "ui/lists/RecyclerVerticalScroll.h"
#include "ui/popups/PopupManager.h"
#include "ui/social/players/FriendListItemRenderer.h"
#include "ui/social/tribe/TribeBaseView.h"

namespace marnavo {
namespace {

using Type = ListButtonData::Type;
using Relation = PlayerRelation::Type;

void Tell(const std::string& key, GUIUtils::Colors color, const AnyList& args,
          LogManager::AlertPosition position = LogManager::AlertPosition::top) {
    LogManager::instance()->Alert(key, LogManager::Type::info, GUIUtils::GetColor(color), position, args);
}

// The member of the player's tribe with this id, or null.
std::shared_ptr<PlayerRecord> TribeMember(std::int64_t id) {
    const auto& player = *Player::instance();
    // Must come before tribe and tribeData are followed below; a player without a tribe has no
    // members to search.
    if (!player.hasTribe())
        return nullptr;
    for (const auto& member : player.tribe->tribeData->members)
        if (member->id == id)
            return member;
    return nullptr;
}

std::string Form(const StringMap& fields) {
    return Toolbox::ConvertDicToKeyValueStringWithEscape(fields);
}

} // namespace

void FriendItemButtonListTooltipTrigger::OnPointerUp(const PointerEvent& event) {
    // Has to run first: the name check and GetProperButtons() both dereference playerRecord.
    if (!GetPlayerRecord())
        return;
    if (FriendListItemRenderer::IsCurrentPlayer(*playerRecord->name))
        return;
    // SetData() reads buttonTypes, and the base handler comes last so that it finds the new
    // entries in data.
    buttonTypes = GetProperButtons();
    SetData();
    ButtonListTooltipTrigger::OnPointerUp(event);
}

bool FriendItemButtonListTooltipTrigger::GetPlayerRecord() {
    const Ref<FriendListItemRenderer> cell = node().Get<FriendListItemRenderer>();
    // Both members are overwritten even when the row has no renderer, so a record from an earlier
    // press can't be acted on by mistake.
    itemRenderer = cell;
    playerRecord = cell ? cell->GetData() : nullptr;
    if (!playerRecord)
        Ulvlogger::LogError("Could not get friend's player data.");
    return playerRecord != nullptr;
}

// The order of the add() calls is the order of the entries, and ButtonList_OnItemClicked() maps
// the clicked index back through the same list. A relationType without a case gives an empty list,
// as none does.
std::vector<ListButtonData::Type> FriendItemButtonListTooltipTrigger::GetProperButtons() const {
    std::vector<Type> buttons;
    const auto add = [&](Type type, bool condition = true) {
        if (condition)
            buttons.push_back(type);
    };
    const bool authority = Player::instance()->iAmTribeAuthority();
    switch (Relation(*playerRecord->relationType)) {
    case Relation::none: break;
    case Relation::friend_:
        add(Type::sendGift);
        add(Type::removeFriend);
        add(Type::playerProfileView);
        add(Type::visitMap);
        add(Type::tribeInvitation, IsInvitableToTribe() && authority);
        break;
    case Relation::harbor:
    case Relation::liker:
    case Relation::discoveredFriend:
    case Relation::otherTribeMember: {
        // Decides two entries: a player who is already a friend can be neither added nor reported
        // from here.
        const bool stranger = notInFriendList();
        add(Type::playerProfileView);
        add(Type::visitMap);
        add(Type::addFriend, stranger);
        add(Type::tribeInvitation, IsInvitableToTribe() && authority);
        add(Type::reportFraud, stranger);
        break;
    }
    case Relation::tribeCreator:
        add(Type::playerProfileView);
        add(Type::visitMap);
        add(Type::kickFromTribe);
        // The elder test is about the row's player, not the one holding the device, so exactly one
        // of the two entries is offered.
        add(IsTribeElder() ? Type::tribeMemberDemote : Type::tribeMemberPromote);
        add(Type::addFriend, notInFriendList());
        break;
    case Relation::tribeElder: {
        add(Type::playerProfileView);
        add(Type::visitMap);
        // An elder can kick or promote only those who are neither the creator nor an elder; for
        // the others the menu keeps the profile, the visit and perhaps the friend request.
        const bool normal = IsNormalMember();
        add(Type::kickFromTribe, normal);
        add(Type::tribeMemberPromote, normal);
        add(Type::addFriend, notInFriendList());
        break;
    }
    case Relation::tribeMember:
        add(Type::playerProfileView);
        add(Type::visitMap);
        add(Type::addFriend, notInFriendList());
        break;
    case Relation::ranking:
        add(Type::visitMap);
        add(Type::playerProfileView);
        break;
    case Relation::tribeRanking: {
        const auto& player = *Player::instance();
        // In this list the record's name is a tribe's name. The row of the player's own tribe
        // offers nothing.
        add(Type::tribeProfileView, !(player.hasTribe() && *player.tribe->tribeData->name == *playerRecord->name));
        break;
    }
    }
    return buttons;
}

int FriendItemButtonListTooltipTrigger::friendsCount() {
    const Ref<SceneManager> scene = SceneManager::instance();
    const Ref<Club> club = scene ? scene->mapElements.Get<Club>(MapElementType::club) : nullptr;
    return club ? CountOf(club->friends) : 0;
}

bool FriendItemButtonListTooltipTrigger::notInFriendList() const {
    const Ref<SceneManager> scene = SceneManager::instance();
    const Ref<Club> club = scene ? scene->mapElements.Get<Club>(MapElementType::club) : nullptr;
    // Without the building the answer is false, which hides both addFriend and reportFraud in
    // GetProperButtons().
    if (!club) {
        Ulvlogger::LogWarning("Club building instance not found");
        return false;
    }
    // Until the club has loaded its friend list, nobody is known to be a friend.
    return !club->friendsLoaded ||
           std::ranges::none_of(club->friends, [this](const auto& record) { return record->id == playerRecord->id; });
}

bool FriendItemButtonListTooltipTrigger::IsInvitableToTribe() const {
    const auto& player = *Player::instance();
    // The player needs a tribe that the other one isn't in, and the other must have reached the
    // unlock level; being exactly at that level is enough. The caller adds the test for authority.
    return player.tribe && !player.tribe->CheckMembership(*playerRecord->name) &&
           *playerRecord->level >= Tribe::unlockLevel();
}

bool FriendItemButtonListTooltipTrigger::IsTribeElder() const {
    // The role is read from the member list of the player's own tribe, not from the row's record,
    // so somebody outside that tribe is never an elder here.
    const auto member = TribeMember(playerRecord->id);
    return member && Tribe::TribeRole(*member->tribeRole) == Tribe::TribeRole::ELDER;
}

// Rules out the creator and the elders, but doesn't test membership: a player missing from the
// member list counts as normal too.
bool FriendItemButtonListTooltipTrigger::IsNormalMember() const {
    const auto& player = *Player::instance();
    const bool creator = player.hasTribe() && player.tribe->tribeData->creatorPlayerId == playerRecord->id;
    return !creator && !IsTribeElder();
}

// Makes one entry for each of buttonTypes and in the same order, which keeps the clicked index
// valid for both lists.
void FriendItemButtonListTooltipTrigger::SetData() {
    AnyList buttons;
    for (const Type type : buttonTypes) {
        ListButtonData button{type};
        if (type == Type::sendGift && playerRecord) {
            const int interval = ScriptEngine::instance()
                                     ->GetVariable("@minimumTimeLimitBetweenGifts", ExecutionContext("gift"))
                                     .AsInt();
            // The times are Unix seconds. With an interval of 60, a gift sent 50 seconds ago
            // leaves the button inactive, and one sent 70 seconds ago makes it active.
            button.active = TimeManagerCore::UtcNowTimestamp() - *playerRecord->lastGiftSentAt >= interval;
        }
        buttons.push_back(Any::Box(button));
    }
    data = std::move(buttons);
}

void FriendItemButtonListTooltipTrigger::ButtonList_OnItemClicked(ListUI* sender,
                                                                  const ListEvent::ListChangeEventArgs& args) {
    ButtonListTooltipTrigger::ButtonList_OnItemClicked(sender, args);
    // The index is used as a subscript below, so a negative one, or one beyond the entries last
    // built, ends the click here.
    if (!myTooltip || !playerRecord || args.selectedIndex < 0 ||
        args.selectedIndex >= static_cast<int>(buttonTypes.size()))
        return;
    const Type type = buttonTypes[static_cast<std::size_t>(args.selectedIndex)];
    const std::string name = *playerRecord->name;
    switch (type) {
    case Type::addFriend: TryToSendAddFriendRequest(); break;
    // The owner gets two shapes: here the type none is the selected item and the record is the
    // data, while the tribe's orders below pass the record as the item and the button type as the
    // data.
    case Type::removeFriend: HandToOwner(Any(TribeBaseView::Type::none), playerRecord); break;
    case Type::sendGift: TryToSendGift(); break;
    case Type::visitMap: GameManager::instance()->VisitMap(name, true); break;
    // No callback is given, so the message says that the invitation went out, not that the server
    // accepted it.
    case Type::tribeInvitation:
        ServerLink::SendAPIRequest(nullptr, {.url = AppController::baseURL() + AppConfig::DEF_TRIBE_INVITATION,
                                             .content = Form({{"targetPlayerId", ToString(playerRecord->id)}})});
        Tell("tribeInvitation_is_sent_message", GUIUtils::Colors::availabledWhite, {name});
        break;
    case Type::kickFromTribe:
    case Type::tribeMemberPromote:
    case Type::tribeMemberDemote: HandToOwner(playerRecord, Any(type)); break;
    case Type::requestTribeMembership: break;
    case Type::tribeProfileView: TrySendTribeProfileViewRequest(); break;
    case Type::playerProfileView:
        PopupManager::instance()->Add(PopupType::playerProfile, AnyMap{{"overlayEnabled", true}, {"playername", name}});
        break;
    case Type::reportFraud: ShowPlayerReportRequestPopup(); break;
    }
}

// Looks the handler up on first use and keeps it. Without a handler or an owner, or with a list of
// another kind, the click is dropped without a message.
void FriendItemButtonListTooltipTrigger::HandToOwner(const Any& selectedItem, const Any& data) {
    if (!recyclerEventHandler)
        recyclerEventHandler = node().Get<RecyclerEventHandler>();
    if (!recyclerEventHandler || !recyclerEventHandler->recyclerViewOwner ||
        recyclerEventHandler->recyclerViewOwner->listType != ListCustomFeatures::ListKinds::Tooltip)
        return;
    // An index of -1 tells the owner that the row is unknown.
    recyclerEventHandler->ClickEventSender(
        {.selectedIndex = itemRenderer ? itemRenderer->index() : -1, .selectedItem = selectedItem, .data = data});
}

void FriendItemButtonListTooltipTrigger::TryToSendAddFriendRequest() {
    if (Player::instance()->maxFriendsLimit() < friendsCount()) {
        Tell("max_friends_limit_reached", GUIUtils::Colors::redAlert, {*playerRecord->name});
        return;
    }
    // The name is another player's choice, so it is escaped like every other value of the form.
    ServerLink::SendAPIRequest(nullptr, {.url = AppController::baseURL() + AppConfig::DEF_REQUEST_INVITATION_URL,
                                         .content = Form({{"friendPlayerName", *playerRecord->name}})});
    Tell("addFriend_is_sent_message", GUIUtils::Colors::availabledWhite, {*playerRecord->name});
}

void FriendItemButtonListTooltipTrigger::TryToSendGift() {
    const Ref<ProfileKeyValueManager> profile = ProfileKeyValueManager::instance();
    const int sent = profile->totalGiftsSent();
    const int max = Player::instance()->maxDailyGiftsAvailable();
    const std::string name = *playerRecord->name;
    // The daily limit is tested before the interval for this friend, so a player who has run into
    // both is told about the daily one.
    if (sent >= max) {
        Tell("max_daily_gift_limit_reached", GUIUtils::Colors::redAlert, {name});
        return;
    }
    const int interval =
        ScriptEngine::instance()->GetVariable("@minimumTimeLimitBetweenGifts", ExecutionContext("gift")).AsInt();
    // The button's active flag dates from the opening of the menu, so the time since the last gift
    // is measured again at the click.
    const int now = TimeManagerCore::UtcNowTimestamp();
    if (now - *playerRecord->lastGiftSentAt <= interval) {
        Tell("sendGift_is_not_sent_message", GUIUtils::Colors::availabledWhite, {name});
        return;
    }
    ServerLink::instance()->AddEvent("OnGiftSend", {{"toPlayerId", ToString(playerRecord->id)}});
    profile->SetSettingsInt(ProfileKeyValueManager::SETTINGS_SOCIAL_TOTAL_GIFTS_SENT, sent + 1);
    // With a daily limit of 5 and 3 gifts sent before, the stored count becomes 4 and the message
    // names 1 as remaining.
    Tell("sendGift_remained_message", GUIUtils::Colors::availabledWhite, {name, max - (sent + 1)});
    // Written into the record shared with the row, so the next opening of the menu measures the
    // interval from this gift.
    playerRecord->lastGiftSentAt = now;
}

void FriendItemButtonListTooltipTrigger::TrySendTribeProfileViewRequest() {
    ServerLink::SendAPIRequest(
        this,
        {.url = AppController::baseURL() + AppConfig::DEF_TRIBE_PROFILE_VIEW,
         .content = Form({{"name", *playerRecord->name}}),
         .expectedRefusal = HttpStatus::NotFound},
        [](const NetworkResult& result) {
            // A stale result ends here, with neither the event nor the alert.
            if (result.stale())
                return;
            if (result.ok()) {
                // The event is static and reaches its listeners whichever row raised it, so a
                // listener has to decide for itself whether it is concerned; the rankings screen
                // ignores it while closed.
                OnToolTipSelectResult.Raise(static_cast<int>(TribeBaseView::Type::tribeProfileView), result.data);
                return;
            }
            Ulvlogger::LogWarning("Tribe profile view api faild " + HttpStatus::Name(result.response));
            Tell("this_tribe_profile_not_reachable", GUIUtils::Colors::unavailbledOrange, {},
                 LogManager::AlertPosition::middle);
        });
}

Task<> FriendItemButtonListTooltipTrigger::ShowPlayerReportRequestPopup() {
    // Another press can replace playerRecord during the wait, so the record and the popup's data
    // are fixed before it. Nothing after the co_await reads a member of the trigger.
    const std::shared_ptr<PlayerRecord> record = playerRecord;
    const AnyMap bundle{{"reportType", "player"},
                        {"data", AnyMap{{"id", static_cast<std::int64_t>(record->id)}, {"name", *record->name}}}};
    if (co_await Player::instance()->CanPlayerReportFraud("player", ToString(record->id)))
        PopupManager::instance()->Add(PopupType::fraudReportConfirm, bundle);
}

} // namespace marnavo
