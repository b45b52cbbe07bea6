/*
 * Takes a harbor ship's screen through three phases: the ship coming, its slots loading, and the
 * results after the deadline. Opening the screen during the first two starts a loop in which a
 * refresh of the ship leads to its Update event, and the handler of that event redraws the phase
 * and arms the timer for the next refresh. Once the deadline has passed, SetAppearance fetches the
 * reward data, SetRewards turns it into list cells, and CollectRewards asks the server to grant
 * them. Requests share one in-progress count, raised when they start and lowered by their
 * callback, which together with the board's waiting flag decides whether the board's clock shows.
 */
#include "ui/social/harbor/ShipScreen.h"

#include "base/Format.h"
#include "base/Ulvlogger.h"
#include "core/Toolbox.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "map/buildings/Ports.h"
#include "map/harbor/Ship.h"
#include "map/harbor/ShipElement.h"
#include "model/ListRecords.h"
#include "model/Player.h"
#include "net/NetworkManager.h"
#include "net/thrift/HarborRecords.h"
#include "net/thrift/PlayerRecords.h"
#include "rules/ExecutionContext.h"
#include "rules/ScriptEngine.h"
#include "social/harbor/HarborChatController.h"
#include "ui/flying/GUIAnimator.h"
#include "ui/lists/ListUI.h"
#include "ui/lists/RecyclerVerticalScroll.h"
#include "ui/social/chat/ChatBox.h"
#include "ui/social/rankings/RankingView.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {
namespace {

using State = ShipState;

// Evaluates a variable of the harbor's script scope as a whole number; the refresh intervals and
// the reward delay come from here rather than from constants.
int HarborNumber(std::string_view name) {
    ExecutionContext context("harbor");
    return ScriptEngine::instance()->GetVariable(name, context).AsInt();
}

// These are the two states in which the screen follows the ship and keeps refreshing it; in other
// states there is no countdown left to show.
bool ComingOrLoading(State state) {
    return state == State::enrolledShipComing || state == State::haveShipLoading;
}

} // namespace

// The common part

Ref<Harbor> ShipScreen::harbor() {
    return Ship::harbor();
}

void ShipScreen::OnCreated() {
    MapElementScreen::OnCreated();
    linesListUI->CustomEvent.Add(this, &ShipScreen::LinesList_CustomEvent);
}

void ShipScreen::Open(const ScreenArgs* args) {
    MapElementScreen::Open(args);
    refereshTimer = HarborNumber("@modalOpenRefereshTimer");
}

// Works as a counter, not a flag: two overlapping requests take it 0, 1, 2, 1, 0, so the first
// answer does not end the wait of the second. A path that adds one must therefore take off exactly
// one, on failure too.
void ShipScreen::SetInProgressData(int value) {
    _inProgressData = value;
    if (value < 0)
        Ulvlogger::LogWarning("In progress harbor data is negative.");
}

// A line sends true when its load starts and false when it ends. An event without a bool counts as
// an end and lowers the count.
void ShipScreen::LinesList_CustomEvent(const ListEvent::ListCustomEventArgs& args) {
    SetInProgressData(inProgressData() + (args.data.GetOr(false) ? 1 : -1));
}

void ShipScreen::FinishCargoLoad() {
    SetListeners(false);
    refreshTimer.Cancel();
}

// The comparison with listenersSet makes repeated calls harmless: a second add would otherwise
// deliver the ship's events twice. Without a ship nothing changes, the flag included, so a later
// call can still subscribe.
void ShipScreen::SetListeners(bool add) {
    Ship* shown = followedShip();
    if (!shown || add == listenersSet)
        return;
    listenersSet = add;
    if (add) {
        shown->Update.Add(this, &ShipScreen::Ship_UpdateHandler);
        shown->TimeChange.Add(this, &ShipScreen::Ship_TimeChangeHandler);
    } else {
        shown->Update.RemoveAll(this);
        shown->TimeChange.RemoveAll(this);
    }
}

// Arms a single refresh rather than a repeating one; the ship's update handler calls this again to
// keep the loop going. Cancelling first means that an update arriving early, say 4 seconds into a
// 10 second wait, restarts the full 10 seconds instead of leaving two timers. A changed
// refereshTimer takes effect from the next call.
void ShipScreen::ScheduleRefresh() {
    refreshTimer.Cancel();
    refreshTimer = After(Seconds(refereshTimer), [this] { SendRefereshRequestEvent(); });
}

// The harbor's screen

Ship* HarborScreen::ship() const {
    const auto building = harbor();
    return building && building->harborShip ? building->harborShip.get() : nullptr;
}

// Gives an empty string when there is no harbor, no ship or no ship data yet.
std::string HarborScreen::harborShipId() const {
    const Ship* shown = ship();
    const auto data = shown ? shown->shipData() : nullptr;
    return data ? ToString(data->id) : "";
}

void HarborScreen::OnCreated() {
    ShipScreen::OnCreated();
    CollectButton->Clicked.Add(this, &HarborScreen::CollectRewards);
    leaderBoard->Update.Add(this, &HarborScreen::RankingView_UpdateHandler);
    chatButton->Clicked.Add(this, &HarborScreen::ActivateChatBox);
}

void HarborScreen::Open(const ScreenArgs* args) {
    ShipScreen::Open(args);
    Ship* shown = ship();
    if (!shown || !ComingOrLoading(shown->state))
        return;
    // The board is marked as waiting before the refresh raises the in-progress count, so the clock
    // stays off during this first fetch. Ship_UpdateHandler ends the waiting when the ship's data
    // has arrived.
    SetLeaderBoardWaiting(true);
    SendRefereshRequestEvent();
    ScheduleRefresh();
    // Closed gives the hold back with the same token.
    NetworkManager::HoldAgileFlush(agileFlushToken);
}

void HarborScreen::Set(const ScreenArgs* args) {
    MapElementScreen::Set(args);
    Ship* shown = ship();
    if (!shown || !shown->shipData())
        return;
    SetLeaderBoard(shown->shipData()->leaderBoard);
    // The running task is kept in a member because SetAppearance can suspend for the reward delay,
    // and would otherwise have no owner while it waits.
    appearance = SetAppearance(shown->state);
    if (ComingOrLoading(shown->state))
        SetListeners(true);
}

// With the harbor at (0, 0, 0) and the berth at (10, 0, 4) the camera aims at (5, 0, 2). If there
// is no current ship, it has no decorator or it is not in an arriving state, the plain harbor
// target is used.
Vec3 HarborScreen::CameraTarget() const {
    const Vec3 harbor = MapElementScreen::CameraTarget();
    const auto ships = HarborShipMovementManager::instance();
    const auto ship = ships ? ships->CurrentShip() : nullptr;
    const auto decorator = ship ? ship->node().GetInChildren<HarborShipDecorator>(true) : nullptr;
    if (!decorator || !ship->IsShipInArrivingStates())
        return harbor;
    return (harbor + decorator->berth()) * 0.5f;
}

void HarborScreen::RefershElements() {
    Ship* shown = ship();
    const auto data = shown ? shown->shipData() : nullptr;
    if (!data)
        return;
    if (shown->state == State::haveShipLoading) {
        // The type 0 is the one HarborShipLoadItemRenderer reports for its ship. It is written
        // into the shared line records before the list gets them, so the cells see it from the
        // start.
        for (const auto& line : data->shipOrderLines)
            line->shipType = 0;
        linesListUI->Invalidate(false);
        linesListUI->SetData(std::vector<std::shared_ptr<ShipOrderLine>>(data->shipOrderLines));
    } else if (shown->state == State::enrolledShipComing) {
        // A coming ship cannot be loaded yet, so its order lines are reduced to plain goods with
        // their counts for display.
        std::vector<std::shared_ptr<Requirement>> goods;
        for (const auto& line : data->shipOrderLines)
            goods.push_back(std::make_shared<Requirement>(*line->productType, line->productCount));
        productList->SetData(goods);
    }
}

void HarborScreen::OnPushTransitionCompleted() {
    ShipScreen::OnPushTransitionCompleted();
    leaderBoard->list->RefreshCells();
}

void HarborScreen::SendRefereshRequestEvent() {
    RefreshShipThen(&HarborScreen::DefaultRefereshCallback);
}

// Counts as a load in progress until the ship's refresh has answered and `then` has run.
void HarborScreen::RefreshShipThen(void (HarborScreen::*then)()) {
    // Without a ship the count is left alone and the callback never runs. Otherwise the callback
    // must lower the count itself, as DefaultRefereshCallback and SetRewards do. The screen may be
    // gone when the answer comes, hence the test of the handle before the call.
    Ship* shown = ship();
    if (!shown)
        return;
    SetInProgressData(inProgressData() + 1);
    const Ref<HarborScreen> screen = this;
    shown->SendRefereshRequestEvent([screen, then] {
        if (screen)
            (screen.get()->*then)();
    });
}

void HarborScreen::SetInProgressData(int value) {
    ShipScreen::SetInProgressData(value);
    if (leaderBoardClock)
        leaderBoardClock->SetActive(value > 0 && !leaderBoard->waitingToFetchData());
}

// Handles what a refresh brings. A ship that neither comes nor loads ends the subscription; if its
// deadline has not passed either, the board is emptied and nothing more is scheduled. After the
// deadline the handler goes on, so that the final board is still filled in.
void HarborScreen::Ship_UpdateHandler(Ship* shown) {
    appearance = SetAppearance(shown->state);
    // Leaving the results phase readies the next one: the old rewards are invalidated, and the
    // button, which a successful collection leaves disabled, can be pressed again.
    if (shown->state != State::shipDeadlinePassed) {
        rewardsList->Invalidate(true);
        CollectButton->SetInteractable(true);
    }
    if (!ComingOrLoading(shown->state)) {
        FinishCargoLoad();
        if (shown->state != State::shipDeadlinePassed) {
            leaderBoard->list->ClearCells();
            return;
        }
    }
    if (const auto data = shown->shipData())
        SetLeaderBoard(data->leaderBoard);
    leaderBoard->list->RefreshCells();
    SetLeaderBoardWaiting(false);
    ScheduleRefresh();
}

void HarborScreen::Ship_TimeChangeHandler(Ship* /*shown*/, const ShipEvents::ShipTimeChangeArgs& args) {
    if (!deadlineText) {
        Ulvlogger::LogWarning("deadlineText is null!");
        return;
    }
    // A countdown below zero, such as -3, is shown as zero.
    const std::string remaining = Toolbox::ConvertToTimeFormat(std::max(args.countdownRemaining, 0));
    if (args.state == State::haveShipLoading)
        deadlineText->SetText(true, "harbor_deadline_label", {remaining});
    else if (args.state == State::enrolledShipComing)
        deadlineText->SetText(true, "harbor_arrival_time", {remaining});
    // The arrival's last tick comes when the ship already loads, with its own countdown to the deadline: the screen
    // stops following the ship only once it neither comes nor loads.
    if (args.countdownRemaining <= 0 && !ComingOrLoading(args.state))
        FinishCargoLoad();
}

void HarborScreen::FinishCargoLoad() {
    ShipScreen::FinishCargoLoad();
    gainedScore = 0;
}

void HarborScreen::SetLeaderBoard(const std::shared_ptr<RankingData>& board) {
    if (board)
        leaderBoard->SetRankingData(*board);
}

void HarborScreen::SetLeaderBoardWaiting(bool waiting) {
    leaderBoard->SetWaitingToFetchData(waiting);
    if (leaderBoardClock)
        leaderBoardClock->SetActive(inProgressData() > 0 && !waiting);
}

// The player's row gives the score; the last such row wins.
void HarborScreen::RankingView_UpdateHandler(const Events::RankingsEventArgs& args) {
    // Rows are matched by the player's name, not by an id. If no row matches, gainedScore keeps
    // its former value.
    const std::string& name = _player()->playerName();
    for (const Any& row : args.data)
        if (const auto member = row.GetOr<std::shared_ptr<PlayerRankingItemData>>(nullptr);
            member && member->baseData && *member->baseData->name == name)
            gainedScore = member->baseData->score;
}

Task<> HarborScreen::SetAppearance(ShipState state) {
    Ship* shown = ship();
    loadingObjs->SetActive(state == State::haveShipLoading);
    const bool coming = shown && shown->state == State::enrolledShipComing;
    productList->node().SetActive(coming);
    productsLabel->SetActive(coming);
    rewardObjs->SetActive(state == State::shipDeadlinePassed);
    if (state != State::shipDeadlinePassed) {
        rewardClock->SetActive(false);
        gatheringRewardDataOverlay->SetActive(false);
        co_return;
    }
    deadlineText->SetText(true, "final_results");
    // The ship can report several updates after its deadline. Rewards already in the list show
    // that the fetch is done, so it is not repeated and the visible results are not hidden again.
    const auto rewards = rewardsList->data();
    if (rewards && !rewards->empty())
        co_return;
    rewardObjs->SetActive(false);
    gatheringRewardDataOverlay->SetActive(true);
    co_await Delay(Seconds(HarborNumber("@rewardDataGatheringDelay")));
    // Counted only after the delay, when the request really goes out. RewardData_Pulled takes it
    // off on both of its paths.
    SetInProgressData(inProgressData() + 1);
    const Ref<HarborScreen> screen = this;
    Harbor::PullData([screen](const std::shared_ptr<CargoData>& cargo) {
        if (screen)
            screen->RewardData_Pulled(cargo != nullptr);
    });
}

// A pull that the server refused or whose answer cannot be read still ends its wait; the results then come with the
// ship's own refresh, which carries the same record through the queue of game events.
void HarborScreen::RewardData_Pulled(bool pulled) {
    if (pulled) {
        SetRewards();
        return;
    }
    // Ends the count of the failed pull before the fallback adds its own, so the two requests
    // together leave the count where it began.
    SetInProgressData(inProgressData() - 1);
    GetAndSetRewardData();
}

// Rank and member count fall back to 0 without ship data. The same arguments serve for calculating
// the rewards and for applying them on collection.
VariantMap HarborScreen::RewardArguments() const {
    const Ship* shown = ship();
    const auto data = shown ? shown->shipData() : nullptr;
    return {{"localRank", data ? data->localRank : 0},
            {"totalShipMembers", data ? data->members : 0},
            {"localLeaguePoint", gainedScore}};
}

void HarborScreen::SetRewards() {
    // Runs as the answer to a request, so it settles the one that the pull or the fallback refresh
    // had added.
    SetInProgressData(inProgressData() - 1);
    gatheringRewardDataOverlay->SetActive(false);
    rewardObjs->SetActive(true);
    rewardCaption->SetActive(false);
    penaltyCaption->SetActive(false);
    Ship* shown = ship();
    const auto data = shown ? shown->shipData() : nullptr;
    // The board goes in before the arguments are built, because gainedScore, one of them, is read
    // from the board's own Update event.
    if (data)
        SetLeaderBoard(data->leaderBoard);

    const auto building = harbor();
    ExecutionContext context("harbor", building.get());
    context.Arguments = RewardArguments();
    const Variant rewards = _scriptEngine()->GetVariable("@finalLeaguePointReward", context);
    // Cleared because the results can be set more than once, and entries would otherwise pile up.
    // The list is kept after display: collecting animates from it.
    rewardtData.clear();
    for (const auto& [position, entry] : rewards.AsMap()) {
        const VariantMap& reward = entry.AsMap();
        rewardtData.emplace_back(reward);
        // The sign of the league points picks the caption: -5 shows the penalty, 12 or 0 the
        // reward. Without such an entry both captions stay hidden.
        if (reward.at("name").AsString() == "leaguePoint")
            (reward.at("value").AsInt() < 0 ? penaltyCaption : rewardCaption)->SetActive(true);
    }
    yourRankTxtLoc->SetText(true, "your_rank_with_args", {data ? data->localRank : 0});
    gainedScoreTxtLoc->SetText(true, "gained_score", {gainedScore});
    std::vector<std::shared_ptr<Requirement>> cells;
    for (const Requirement& reward : rewardtData)
        cells.push_back(std::make_shared<Requirement>(reward));
    rewardsList->SetData(cells);
}

// The same as the pull's answer, after a refresh of the ship instead.
void HarborScreen::GetAndSetRewardData() {
    RefreshShipThen(&HarborScreen::SetRewards);
}

// The button takes no second tap while the server answers; the rewards are the server's to grant.
void HarborScreen::CollectRewards() {
    const auto building = harbor();
    if (collecting || !building)
        return;
    collecting = true;
    CollectButton->SetInteractable(false);
    // The answer takes the ship's record away.
    collectArguments = RewardArguments();
    const Ref<HarborScreen> screen = this;
    Harbor::CollectReward(building->id, [screen](const std::shared_ptr<CargoData>& cargo) {
        if (screen)
            screen->CollectReward_Answered(cargo);
    });
}

// The button is given back only on failure, for another try. On success the script event applies
// the collection on the client with the arguments saved before the request.
void HarborScreen::CollectReward_Answered(const std::shared_ptr<CargoData>& cargo) {
    collecting = false;
    if (!cargo || !cargo->success) {
        CollectButton->SetInteractable(true);
        return;
    }
    const auto building = harbor();
    ExecutionContext context("harbor", building.get(), "OnHarborCollectReward");
    context.Arguments = collectArguments;
    _scriptEngine()->FireEvent(context);
    const Vec3 from = rewardsList->node().position();
    for (const Requirement& reward : rewardtData)
        if (reward.count > 0 && reward.type() != ResourceType::leaguePoint)
            GUIAnimator::Achieve(reward, from, 1.5s, 0s, false);
    _player()->UpdateResourceGUI(true);
    if (const auto chat = _harborChatController())
        chat->UnsubscribeFromChat();
    // Opened from the ship rather than the harbor, the screen has nothing more to show.
    if (opened)
        Close();
}

// A toggle: it reads the panel's current state and flips the icon upside down when closing.
// CloseHarborChatBox must therefore check that the panel is on first, or it would open the chat.
void HarborScreen::ActivateChatBox() {
    if (chatPanel->switchedOn()) {
        chatElevatorIcon->node().SetLocalScale({1, -1, 1});
        chatPanel->SetActive(false);
        chatBox->Close();
    } else {
        chatElevatorIcon->node().SetLocalScale({1, 1, 1});
        chatPanel->SetActive(true);
        chatBox->Open({});
    }
}

void HarborScreen::CloseHarborChatBox() {
    if (chatPanel->switchedOn())
        ActivateChatBox();
}

// The screen stays subscribed to a loading ship, and refreshes it at the slower pace.
void HarborScreen::Closed() {
    RemoveListeners();
    refereshTimer = HarborNumber("@modalCloseRefereshTimer");
    NetworkManager::ReleaseAgileFlush(agileFlushToken);
    onHarborShipScreenClosed.Raise(this);
    CloseHarborChatBox();
}

} // namespace marnavo
