/*
 * Fills the three tabs of the club: friends, invitees and player search. The first two read lists
 * held by the Club; if these are not loaded, they show the waiting element, ask the club to update
 * and fill themselves when its DataUpdate event arrives. The search asks the server directly and
 * builds its rows from the reply. All three hand their rows to the recycler through ShowRows. For
 * sorting, a tapped header raises ChangeMeasure, and the friends view reorders the club's own list
 * before showing it.
 */
#include "ui/social/friends/FriendListViews.h"

#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "core/Toolbox.h"
#include "core/config/AppConfig.h"
#include "core/net/ServerLink.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Text.h"
#include "map/SceneManager.h"
#include "map/buildings/Ports.h"
#include "model/ListRecords.h"
#include "model/Player.h"
#include "model/Tribe.h"
#include "net/thrift/FriendRecords.h"
#include "net/thrift/LoadRecords.h"
#include "platform/Platform.h"
#include "platform/SystemShell.h"
#include "rules/ScriptEngine.h"
#include "ui/GUIUtils.h"
#include "ui/lists/ListUI.h"
#include "ui/lists/RecyclerVerticalScroll.h"
#include "ui/localization/Localization.h"
#include "ui/popups/BaseConfirmPopup.h"
#include "ui/popups/PopupManager.h"
#include "ui/social/players/FriendListItemRenderer.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {
namespace {

using Relation = PlayerRelation::Type;
using Category = FriendMeasure::Category;

// Sent in place of a typed name to ask for the recent players; SearchRequest compares its text
// with this to know which kind of request it makes.
constexpr char recentPlayersQuery[] = "recentplayers";

std::int64_t SortKey(const PlayerRecord& record, Category category) {
    switch (category) {
    case Category::xp: return *record.score;
    case Category::givers: return *record.lastGiftReceivedAt;
    case Category::league: return *record.leaguePoints;
    case Category::order: return *record.orderCount;
    }
    return 0;
}

void Colour(const Ref<Text>& text, GUIUtils::Colors colour) {
    if (text)
        text->SetColor(GUIUtils::GetColor(colour));
}

} // namespace

// Only a successful lookup is kept. While there is no scene or no club, each call looks again, so
// callers must check the result.
Ref<Club> FriendListView::club() {
    if (!_club)
        if (const Ref<SceneManager> scene = SceneManager::instance())
            _club = scene->mapElements.Get<Club>(MapElementType::club);
    return _club;
}

// The element is touched only when the mode changes, so repeated calls cost nothing.
void FriendListView::SetWaitingMode(bool value) {
    if (value == _waiting)
        return;
    _waiting = value;
    waitingElement->SetActive(value);
}

void FriendListView::ShowRows(AnyList rows) {
    listArray = std::move(rows);
    friendsRecycler->AddDataToSource(listArray);
    friendsRecycler->RefillCells();
}

void FriendListGroupHeader::CreateHeaders() {
    headerList.clear();
    AnyList rows;
    for (const Category each : EnumValues<Category>()) {
        // Headers start with ascend false and unselected; the first tap turns ascend to true,
        // which puts the largest values first. The list gets the same objects as headerList, so a
        // cell's changes show in both.
        headerList.push_back(std::make_shared<FriendMeasure>(each, false, false));
        rows.push_back(headerList.back());
    }
    listUI->SetData(rows);
    listUI->Change.AddIfAbsent(this, &FriendListGroupHeader::ListUI_Change);
}

void FriendListGroupHeader::ListUI_Change(const ListEvent::ListChangeEventArgs& args) {
    const auto measure = args.selectedItem.GetOr<std::shared_ptr<FriendMeasure>>();
    if (!measure)
        return;
    category = measure->category;
    // The cell has already updated ascend on the shared measure by the time of a tap's selection,
    // so the order is passed on as it stands.
    ChangeMeasure.Raise(this, {measure->category, measure->ascend});
}

void AllFriendListView::OnCreated() {
    FriendListView::OnCreated();
    groupHeader->CreateHeaders();
    groupHeader->ChangeMeasure.Add(this, &AllFriendListView::GroupHeader_ChangeMeasure);
    friendsRecycler->owner = *this;
}

// While it is shown, the list follows every load of the club's, so that a reload under the open tab shows.
void AllFriendListView::OnEnabled() {
    if (const Ref<Club> found = club())
        found->DataUpdate.AddIfAbsent(this, &AllFriendListView::Club_DataUpdate);
}

void AllFriendListView::OnDisabled() {
    if (const Ref<Club> found = club())
        found->DataUpdate.Remove(this, &AllFriendListView::Club_DataUpdate);
}

void AllFriendListView::SetData() {
    const Ref<Club> found = club();
    if (found && found->friendsLoaded) {
        // The -1 keeps the category chosen last, while the order goes back to largest first each
        // time the tab is filled.
        ChangeCategory(-1, true);
        return;
    }
    SetWaitingMode(true);
    if (found)
        found->InvokeUpdateData();
}

void AllFriendListView::Club_DataUpdate() {
    // Unlike SetData, a reload keeps the order as well as the category, so the list does not turn
    // over while the player is looking at it.
    ChangeCategory(-1, ascending);
    SetWaitingMode(false);
}

void AllFriendListView::GroupHeader_ChangeMeasure(const FriendListGroupHeader::FriendListGroupHeaderChangeArgs& args) {
    ChangeCategory(static_cast<int>(args.category), args.ascend);
}

void AllFriendListView::ChangeCategory(int chosen, bool ascend) {
    const Ref<Club> found = club();
    if (!found || !found->friendsLoaded)
        return;
    // Values outside 0 to 3, such as the -1 of SetData and Club_DataUpdate, leave the category
    // unchanged.
    if (chosen >= 0 && chosen < static_cast<int>(EnumValues<Category>().size()))
        category = static_cast<Category>(chosen);
    ascending = ascend;
    // An empty list is a list too: the former friends go.
    if (found->friends.empty()) {
        ShowRows({});
        return;
    }
    // These two values are shared by the rows rather than stored in each, so they are refreshed
    // before the rows are handed over.
    SortableFriendListItemRenderer::GIVERS_OPPORTUNITY() = found->GetVariable("giversDisplayOpportunity").AsInt();
    SortableFriendListItemRenderer::HELPERS_OPPORTUNITY() = found->GetVariable("helpersDisplayOpportunity").AsInt();
    auto& friends = found->friends;
    // Sorts the club's own list in place, largest first, with equal keys left in their former
    // order. Scores of 10, 30 and 20 become 30, 20, 10; with ascend false the reversal makes them
    // 10, 20, 30 and turns ties over too.
    std::ranges::stable_sort(friends, std::ranges::greater{},
                             [this](const auto& record) { return SortKey(*record, category); });
    if (!ascend)
        std::ranges::reverse(friends);
    AddItemsToList();
}

// Shows the friends in their present order without sorting. It uses the club unchecked, so a
// caller must have made sure that there is one, as ChangeCategory and the removal handler do.
void AllFriendListView::AddItemsToList() {
    AnyList rows;
    for (const auto& record : club()->friends) {
        // The player's own row is left out only when sorting by givers; in the other categories it
        // is ranked among the friends.
        if (IsSuperUser(*record->name) ||
            (category == Category::givers && FriendListItemRenderer::IsCurrentPlayer(*record->name)))
            continue;
        // The relation is stamped on the shared record itself, not on a copy made for the row.
        record->relationType = static_cast<int>(Relation::friend_);
        rows.push_back(record);
    }
    ShowRows(std::move(rows));
}

void AllFriendListView::OnClickEventCalled(const ListEvent::ListCustomEventArgs& args) {
    if (auto record = args.data.GetOr<std::shared_ptr<PlayerRecord>>())
        RemoveFriend(std::move(record));
}

void AllFriendListView::RemoveFriend(std::shared_ptr<PlayerRecord> player) {
    const AnyMap bundle{{"title", "remove_friend_confirm_popup_header"},
                        {"message", "remove_friend_confirm_popup_message"},
                        {"message_args", AnyList{*player->name}},
                        {"payload", AnyMap{{"player", player}}}};
    const auto popup = _popupManager()->Add<BaseConfirmPopup>(PopupType::simpleConfirm, bundle);
    if (!popup)
        return;
    popup->OnAccept.Add(this, [this](BaseConfirmPopup* sender, const BaseConfirmPopup::BasePopupArgs& args) {
        // Detached first, so that accepting again cannot send a second removal.
        sender->OnAccept.RemoveAll(this);
        const auto gone = args.payload["player"].GetOr<std::shared_ptr<PlayerRecord>>();
        const Ref<Club> found = club();
        if (!gone || !found)
            return;
        // No reply handler is given: the friend leaves the local list at once, without waiting for
        // the server's answer.
        ServerLink::SendAPIRequest(
            nullptr, {.url = AppController::baseURL() + AppConfig::DEF_REMOVE_INVITATION_URL,
                      .content = Toolbox::ConvertDicToKeyValueString({{"friendPlayerId", ToString(gone->id)}})});
        // This compares pointers, not ids, so it removes the very record that the row held.
        std::erase(found->friends, gone);
        // Removing one entry does not disturb the order, so the rows are rebuilt without another
        // sort.
        AddItemsToList();
    });
}

// The button and the end of editing lead to the same search.
void DiscoverFriendListView::OnStart() {
    searchButton->Clicked.Add(this, &DiscoverFriendListView::Search);
    input->EndEdit.Add(this, &DiscoverFriendListView::Search);
}

void DiscoverFriendListView::SetData() {
    // Each time the tab is chosen, the former search text and results go before the recent players
    // are requested.
    input->SetText("");
    friendsRecycler->ClearCells();
    SearchRequest(recentPlayersQuery);
}

void DiscoverFriendListView::Search() {
    friendsRecycler->ClearCells();
    guideMessage->SetText(false, "");
    // Empty input sends no request and shows the error in red; the next successful reply sets the
    // colour back to white.
    if (input->text().empty()) {
        guideMessage->SetText(true, "empty_inputfield_error");
        Colour(guideMessageText, GUIUtils::Colors::unavailbledRed);
        return;
    }
    SearchRequest(input->text());
}

void DiscoverFriendListView::SearchRequest(const std::string& text) {
    // Remembered here because TakeReply picks its message by the kind of request, which it does
    // not read from the reply.
    recentPlayersReqSent = text == recentPlayersQuery;
    SetWaitingMode(true);
    // The button stays off while a request runs; TakeReply turns it on again, before it looks at
    // whether the request succeeded.
    searchButton->SetInteractable(false);
    // The query may be text the player typed, so it goes through the escaping variant; otherwise a
    // character such as & could break up the key and value pairs.
    ServerLink::SendAPIRequest(this,
                               {.url = AppController::baseURL() + AppConfig::DEF_RELATION_SEARCH_URL,
                                .content = Toolbox::ConvertDicToKeyValueStringWithEscape({{"query", text}})},
                               [this](const NetworkResult& result) { TakeReply(result); });
}

// Whatever the answer, the search can be tried again.
void DiscoverFriendListView::TakeReply(const NetworkResult& result) {
    // A stale result returns before any widget is touched.
    if (result.stale())
        return;
    SetWaitingMode(false);
    searchButton->SetInteractable(true);
    if (!result.ok())
        return;
    const auto list = Decode<PlayerRecordList>(result.data);
    guideMessage->node().SetActive(true);
    if (list->players.empty()) {
        guideMessage->SetText(true, "no_one_found_message");
    } else {
        AnyList rows;
        for (const auto& record : list->players) {
            // The relation marks the record as a search result; in the friends tab the same field
            // is set to friend_.
            record->relationType = static_cast<int>(Relation::discoveredFriend);
            if (!FriendListItemRenderer::IsCurrentPlayer(*record->name))
                rows.push_back(record);
        }
        ShowRows(std::move(rows));
        if (recentPlayersReqSent)
            guideMessage->SetText(true, "recent_players_search_result_message");
        else
            guideMessage->SetText(true, "search_result_message",
                                  {Localization::GetNumbers(static_cast<int>(list->players.size()))});
    }
    Colour(guideMessageText, GUIUtils::Colors::availabledWhite);
}

void InvitedFriendListView::OnStart() {
    inviteButton->Clicked.Add(this, &InvitedFriendListView::Invite);
    invitaionCodeMessage->SetText(true, "your_invitation_code", {*_player()->loadedData->invitationCode});
}

// Listens only while enabled, and AddIfAbsent keeps a repeated enabling from filling the list
// twice for one update.
void InvitedFriendListView::OnEnabled() {
    if (const Ref<Club> found = club())
        found->DataUpdate.AddIfAbsent(this, &InvitedFriendListView::Club_DataUpdate);
}

void InvitedFriendListView::OnDisabled() {
    if (const Ref<Club> found = club())
        found->DataUpdate.Remove(this, &InvitedFriendListView::Club_DataUpdate);
}

void InvitedFriendListView::SetData() {
    const Player& player = *_player();
    const int lastLevel =
        _scriptEngine()->GetVariable("@maxLevelForUsingInvitationCode", ExecutionContext("player")).AsInt();
    // The invitation message is for players who have not used a code and are below the last level.
    // If that level is 5, a player at 4 still gets it, while one at 5 gets the friendship message.
    EnterInvitationCodeMessage->SetText(
        true, player.usedInvitationCode || player.level() >= lastLevel ? "friendship_message" : "invitation_message");
    const Ref<Club> found = club();
    if (found && found->inviteesLoaded) {
        Fill();
        return;
    }
    SetWaitingMode(true);
    if (found)
        found->InvokeUpdateData();
}

void InvitedFriendListView::Club_DataUpdate() {
    Fill();
    SetWaitingMode(false);
}

void InvitedFriendListView::Fill() {
    // The club is used unchecked: SetData calls this only after finding one, and Club_DataUpdate
    // runs on the club's own event.
    const auto& invitees = club()->invitees;
    const int count = CountOf(invitees);
    AnyList rows;
    for (const auto& invitee : invitees)
        if (!IsSuperUser(*invitee->name))
            rows.push_back(std::make_shared<InviteeRewardData>(invitee));
    ShowRows(std::move(rows));
    // The guide text is for short lists: none invited gives the empty message, one gives an
    // encouragement moved in front of its siblings, and from two on it is hidden.
    guideMessage->node().SetActive(count < 2);
    if (count == 0) {
        guideMessage->SetText(true, "invitation_empty_message");
    } else if (count == 1) {
        guideMessage->SetText(true, "friend_invitation_message");
        guideMessage->node().MoveToFront();
    }
}

std::string InvitedFriendListView::InvitationText() {
    const AppConfig& config = AppConfig::current();
    // The first matching version decides the link, and share_url serves the rest. The link is a
    // key that GetURL looks up, not the address itself.
    const char* link = config.isZovaVersion()      ? "zova_share_url"
                       : config.isDorvanaVersion() ? "dorvana_share_url"
                                                   : "share_url";
    const Localization& texts = *Localization::instance();
    // Three parts on separate lines: the header, the address with the store as its query, and the
    // body with the player's invitation code.
    return texts.GetString("invitation_email_header") + "\n" + config.GetURL(link) + "?store=" + GetStore() + "\n" +
           texts.GetString("invitation_email_body", {*Player::instance()->loadedData->invitationCode});
}

std::string InvitedFriendListView::GetStore() {
    const Market market = AppConfig::current().market;
    // GooglePlayZarinPal is reported as GooglePlay, so the link names the same store for both;
    // other markets go by their own enum name.
    return EnumName(market == Market::GooglePlayZarinPal ? Market::GooglePlay : market);
}

void InvitedFriendListView::Invite() {
    Platform::instance().shell().Share({.text = InvitationText(),
                                        .subject = _localization()->GetString("invitation_email_subject"),
                                        .type = "text/plain"});
}

} // namespace marnavo
