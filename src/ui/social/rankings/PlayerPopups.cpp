/*
 * Fills two popups from server replies and draws the rows of the first. The likers popup asks for
 * its list shortly after opening and again when a live like is told, then hands the decoded
 * records to a recycler whose cells show one record each. A cell's menu trigger reads the record
 * back from the renderer beside it. The profile popup shows a spinner while it asks for a player
 * by name, and swaps it for the card once the latest request's answer has been written in.
 */
#include "ui/social/rankings/PlayerPopups.h"

#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "core/Toolbox.h"
#include "core/net/ServerLink.h"
#include "core/time/TimeManagerCore.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "model/Player.h"
#include "model/Tribe.h"
#include "net/thrift/InboxRecords.h"
#include "net/thrift/PlayerRecords.h"
#include "social/chat/UserMQTTNotificationManager.h"
#include "ui/GUIUtils.h"
#include "ui/alerts/LogManager.h"
#include "ui/lists/ListUI.h"
#include "ui/lists/RecyclerVerticalScroll.h"
#include "ui/localization/Localization.h"
#include "ui/popups/PopupManager.h"
#include "ui/renderers/SmallRenderers.h"
#include "ui/social/chat/ChatItemRenderer.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {
namespace {

// Closing the popup within this pause cancels the first request before it is sent.
constexpr Seconds openingDelay = 0.3s;
// A statistic of -1 counts as absent, just like one that the answer leaves out.
constexpr int noStatistic = -1;
constexpr int recentLike = 60;

using NotifType = UserMQTTNotificationManager::UserMQTTNotifType;

} // namespace

void LikersListItemRenderer::SetData(const Any& data) {
    playerRecord = data.GetOr<std::shared_ptr<PlayerRecord>>();
    // The cell keeps its former texts here, but playerRecord is already null, so the row's menu
    // finds no record.
    if (!playerRecord)
        return;
    playerName->SetText(false, *playerRecord->name);
    // A like of the last minute reads "recently", as a chat line does: whole minutes would show nothing.
    const auto [key, args] = ChatItemRenderer::AgeText(
        static_cast<int>(TimeManagerCore::UtcNowTimestamp() - *playerRecord->lastGiftReceivedAt), recentLike);
    time->SetText(true, key, args);
    playerLevel->SetText(Localization::GetNumbers(static_cast<int>(*playerRecord->level)));
}

// Works only when the trigger sits on the same node as the renderer, which is how the row's layout
// places them.
bool LikersItemButtonListTooltipTrigger::GetPlayerRecord() {
    const Ref<LikersListItemRenderer> cell = node().Get<LikersListItemRenderer>();
    itemRenderer = cell;
    playerRecord = cell ? cell->GetPlayerRecord() : nullptr;
    if (!playerRecord) {
        Ulvlogger::LogError("Could not get friend's player data.");
        return false;
    }
    // The cell holds this same object, so the mark stays on the cell's record too.
    playerRecord->relationType = static_cast<int>(PlayerRelation::Type::liker);
    return true;
}

void LikersListPopup::OnStart() {
    BasePopup::OnStart();
    if (overlay)
        EnableOverlay();
    // The subscription lasts from start to destruction, not for one opening: Closed leaves it in
    // place.
    UserMQTTNotificationManager::GeneralNotificationReceived.Add(this, &LikersListPopup::Notification_Received);
}

void LikersListPopup::OnDestroyed() {
    // The event belongs to another class, so it must let go of this popup before the popup is
    // gone.
    UserMQTTNotificationManager::GeneralNotificationReceived.RemoveAll(this);
    BasePopup::OnDestroyed();
}

void LikersListPopup::Open(const Any&) {
    // The base opening is left out, as the bundle means nothing here.
    openingRequest.Cancel();
    // Opening again within the pause starts the wait anew instead of queueing a second request.
    openingRequest = After(openingDelay, [this] { ScheduleRequest(); });
}

void LikersListPopup::Notification_Received(const ChatEvent::UserMQTTNotificationArgs& args) {
    if (args.data && args.data->type == static_cast<int>(NotifType::mapLike))
        ScheduleRequest();
}

// The popup's own countdown, which nothing else can take over, ends the pause between two requests.
void LikersListPopup::ScheduleRequest() {
    if (likersListDataRequestFlag)
        return;
    likersListDataRequestFlag = true;
    ServerLink::SendAPIRequest(this, {.url = AppController::baseURL() + AppConfig::DEF_GET_LIKES},
                               [this](const NetworkResult& result) { TakeReply(result); });
    // With a delay of 2, an elapsed of 1 leaves the flag up and 2 clears it. The reply plays no
    // part in this, so a failed request also holds the next one back.
    StartCountdown(likersListDataRequestDelay, [this](int, int elapsed, int) {
        if (elapsed >= likersListDataRequestDelay)
            likersListDataRequestFlag = false;
    });
}

void LikersListPopup::TakeReply(const NetworkResult& result) {
    // A failed answer leaves the earlier list and message as they are; the next request may
    // replace them.
    if (!result.ok())
        return;
    likersPlayerRecordList = Decode<PlayerRecordList>(result.data);
    const auto& likers = likersPlayerRecordList->players;
    // The player's total is taken from the length of this list, and the "no one" message below
    // reads it back, so the two agree.
    _player()->SetLikesReceivedTotal(CountOf(likers));
    likersRecycler->AddDataToSource(std::vector<std::shared_ptr<PlayerRecord>>(likers.begin(), likers.end()));
    likersRecycler->RefillCells();
    NoOneLikedMessage->SetActive(_player()->likesReceivedTotal() <= 0);
}

void LikersListPopup::Closed() {
    BasePopup::Closed();
    openingRequest.Cancel();
    likersRecycler->ClearData();
}

void PlayerProfilePopup::Open(const Any& data) {
    // Hidden before anything else, so that the previous player's figures don't show while the new
    // answer is awaited.
    profileView->SetActive(false);
    waitObject->SetActive(true);
    BasePopup::Open(data);
    if (!bundle.Has("playername"))
        return;
    // If A's card is asked for as request 1 and B's as request 2, A's late answer finds
    // lastRequest at 2 and is dropped.
    const int request = ++lastRequest;
    ServerLink::SendAPIRequest(
        this,
        {.url = AppController::baseURL() + AppConfig::DEF_Player_Extended_Record_By_Name,
         .content = Toolbox::ConvertDicToKeyValueStringWithEscape({{"playername", bundle["playername"].ToString()}})},
        [this, request](const NetworkResult& result) {
            if (request == lastRequest)
                TakeReply(result);
        });
}

void PlayerProfilePopup::TakeReply(const NetworkResult& result) {
    // A stale answer changes nothing, whereas a failed one below tells the player and leaves by
    // the overlay's way out.
    if (result.stale())
        return;
    if (!result.ok()) {
        Ulvlogger::LogWarning("request player extended profile failed " + HttpStatus::Name(result.response));
        LogManager::instance()->Alert("this_player_profile_not_reachable", LogManager::Type::info,
                                      GUIUtils::GetColor(GUIUtils::Colors::unavailbledOrange),
                                      LogManager::AlertPosition::middle, {});
        waitObject->SetActive(false);
        OverlayClicked();
        return;
    }
    // A new record each time, so that what one player's answer leaves out never shows another's.
    _data = Decode<PlayerRecord>(result.data);
    // Filled while still hidden, so the card appears with its figures already in place.
    Fill();
    waitObject->SetActive(false);
    profileView->SetActive(true);
}

void PlayerProfilePopup::Fill() {
    const PlayerRecord& record = *_data;
    level->SetText(Localization::GetNumbers(static_cast<int>(*record.level)));
    likes->SetText(Localization::GetNumbers(static_cast<int>(*record.likesReceivedCount)));
    population->SetText(Localization::GetNumbers(static_cast<int>(*record.cityPopulation)));
    storageCapacity->SetText(Localization::GetNumbers(static_cast<int>(*record.storageCapacity)));
    playerName->SetText(false, *record.name);
    // The name "0" stands for no tribe, as does an unset one; either hides the whole tribe row.
    const bool inTribe = record.tribeName.IsSet() && *record.tribeName != "0";
    tribeName->SetText(false, inTribe ? std::string(*record.tribeName) : " ");
    tribeContainer->SetActive(inTribe);

    AnyList rows;
    // What the answer leaves out is not counted for that player.
    const auto add = [&](const char* key, const wire::Optional<std::int32_t>& value) {
        // A value of 0 still gets its row; only an unset one or -1 is skipped.
        if (value.IsSet() && value != noStatistic)
            rows.push_back(Any::Box(PlayerProfileExtensionItem{key, value}));
    };
    // The order of these calls is the order of the rows.
    add("player_profile_total_coop_contribution", record.totalCoopContribution);
    add("player_profile_total_tribe_donation", record.totalTribeDonation);
    add("player_profile_total_caravansaries_completed", record.totalCaravansariesCompleted);
    add("player_profile_total_orders_completed", record.totalOrdersCompleted);
    add("player_profile_gifts_sent", record.giftsSent);
    add("player_profile_total_income", record.totalIncome);
    list->SetData(std::move(rows));
}

} // namespace marnavo
