/*
 * Shows a tribe its coop event: a screen that swaps between an enrolment view and an event view as
 * the coop state changes, and a ranking list for the coop ship. The screen switches on the view
 * that fits the state and fills it through SetData; after that the views also follow the manager's
 * events themselves. In the event view, shipChooseInteractable and waitForShipLeaving carry the
 * choice of a ship from the click, through the confirmation and the request, to a refusal or the
 * manager's next event. Both views run a countdown that starts when they are enabled and stops
 * when they are disabled.
 */
#include "ui/social/coop/CoopScreen.h"

#include "base/Format.h"
#include "base/Ulvlogger.h"
#include "core/Toolbox.h"
#include "core/net/NetworkResult.h"
#include "core/time/TimeManagerCore.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "map/SceneManager.h"
#include "map/buildings/Ports.h"
#include "map/harbor/CoopShip.h"
#include "map/harbor/Ship.h"
#include "model/ListRecords.h"
#include "model/Player.h"
#include "net/thrift/CoopRecords.h"
#include "net/thrift/HarborRecords.h"
#include "net/thrift/PlayerRecords.h"
#include "social/coop/Coop.h"
#include "social/coop/CoopManager.h"
#include "social/coop/CoopRequests.h"
#include "ui/GUIUtils.h"
#include "ui/alerts/LogManager.h"
#include "ui/lists/ListUI.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/Navigator.h"
#include "ui/social/coop/CoopRenderers.h"
#include "ui/social/coop/CoopRewardProgressbar.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {
namespace {

using State = CoopState;

// Null when there is no harbor or it holds no coop ship, so callers test the result first. The
// harbor keeps the ownership; callers fetch the pointer anew for each use rather than store it.
CoopShip* HarborCoopShip() {
    const auto building = Ship::harbor();
    return building && building->coopShip ? building->coopShip.get() : nullptr;
}

} // namespace

// Both views

void CoopBaseView::SetCounter() {
    // Without a manager the total is 0, which leaves hasTime false and the clock hidden.
    const auto manager = _coopManager();
    const int total = manager ? manager->GetRemainingTimeOfState() : 0;
    // Set before the countdown starts, so that the ShowClock at the end is right even if no tick
    // has come by then.
    hasTime = total > 0;
    // Each tick works hasTime out again. The tick that brings 0 hides the clock and returns before
    // the text is written, so the text keeps its last positive time.
    StartCountdown(total, [this](int remaining, int, int) {
        hasTime = remaining > 0;
        ShowClock();
        if (!hasTime) {
            StopCountdown();
            return;
        }
        // The text is passed with false because it is ready to show; the messages below pass true
        // with a localization key.
        timeText->SetText(false, Toolbox::ConvertToTimeFormat(remaining));
    });
    ShowClock();
}

// The clock and the words beside the time go with it, and with a time that has run out.
void CoopBaseView::ShowClock() {
    // The clock is the parent of the time text, and hiding it leaves the text's own switch alone.
    // Both conditions count: with 90 seconds left in WaitingForNextCoopEvent hasTime is true, but
    // UpdateView has switched the text off, so the clock stays hidden.
    if (Node* clock = timeText->node().parent())
        clock->SetActive(hasTime && timeText->node().switchedOn());
}

// A screen that opens again slides in with the time that is left now, rather than the time that it showed when it
// closed, until its data comes.
void CoopBaseView::OnEnabled() {
    QovrelObject::OnEnabled();
    SetCounter();
}

// The counterpart of OnEnabled: a hidden view does not go on ticking, and the next opening starts
// the countdown afresh.
void CoopBaseView::OnDisabled() {
    QovrelObject::OnDisabled();
    StopCountdown();
}

// The enrolment

void CoopEnrollView::OnCreated() {
    CoopBaseView::OnCreated();
    // Nothing is said until UpdateView has a state to speak of.
    message->node().SetActive(false);
}

void CoopEnrollView::OnStart() {
    CoopBaseView::OnStart();
    enrollButton->Clicked.Add(this, &CoopEnrollView::Enroll);
    // Without a manager there is no state to follow, and SetData then refreshes the countdown
    // alone.
    if (const auto manager = _coopManager())
        manager->OnCoopStateChange.Add(this, &CoopEnrollView::CoopManager_OnCoopStateChange);
    CoopEnrollController::OnCoopEnroll.Add(this, &CoopEnrollView::CoopEnrollController_OnCoopEnroll);
}

void CoopEnrollView::SetData() {
    SetCounter();
    if (const auto manager = _coopManager())
        UpdateView(manager->GetCoopState());
}

// The order of the two calls is free, since both end in ShowClock: whichever runs last sees the
// text's switch and the time as they now are.
void CoopEnrollView::CoopManager_OnCoopStateChange(CoopState state) {
    UpdateView(state);
    SetCounter();
}

void CoopEnrollView::UpdateView(CoopState state) {
    // The player's rank decides two things: whether the button is offered, and which of the two
    // enrolment messages is shown. A plain member of a tribe that is not enrolled reads the
    // message for members and sees no button.
    const bool authority = _player()->iAmTribeAuthority();
    enrollButton->node().SetActive(authority && state == State::NotEnrolled);
    // Has to come before the ShowClock at the end, which reads this switch.
    timeText->node().SetActive(state != State::WaitingForNextCoopEvent);
    switch (state) {
    case State::NotEnrolled:
        message->node().SetActive(true);
        message->SetText(true, authority ? "coop_event_enrolment_message_for_owners"
                                         : "coop_event_enrolment_message_for_members");
        break;
    // The clock tells when the event starts, which the tribe's record gives.
    case State::WaitingForStart:
        message->node().SetActive(true);
        message->SetText(true, "coop_event_WaitingForStart_message");
        break;
    case State::WaitingForNextCoopEvent:
        message->node().SetActive(true);
        message->SetText(true, "coop_event_WaitingForNextCoop_message");
        break;
    // Also reached with None, where the enrolment view is shown without a message. Hiding it keeps
    // the text of an earlier state from staying on.
    default: message->node().SetActive(false); break;
    }
    ShowClock();
}

// The view tells of the enrolment only once the server has taken it.
void CoopEnrollView::Enroll() {
    CoopEnrollController::SendCoopEnrollRequest();
}

void CoopEnrollView::CoopEnrollController_OnCoopEnroll() {
    // The new state is passed by hand, so the view changes without waiting for the manager's own
    // event. The countdown is left alone here; CoopManager_OnCoopStateChange restarts it.
    LogManager::instance()->Alert("coop_event_enrolled_successfully_alert");
    UpdateView(State::WaitingForStart);
}

// The event

Ref<Harbor> CoopEventView::harbor() {
    return Ship::harbor();
}

void CoopEventView::OnStart() {
    CoopBaseView::OnStart();
    goToShipButton->Clicked.Add(this, &CoopEventView::GoToShip);
    shiplist->OnItemClicked.Add(this, &CoopEventView::ShipList_OnItemClicked);
    if (const auto manager = _coopManager()) {
        manager->OnCoopEventFinish.Add(this, &CoopEventView::CoopManager_OnCoopEventFinish);
        // The lambda drops what the event carries, since SetButtonsState reads the state from the
        // manager.
        manager->OnCoopStateChange.Add(this, [this] { SetButtonsState(); });
        manager->OnNewShipChoosed.Add(this, &CoopEventView::CoopManager_OnNewShipChoosed);
        manager->OnCoopDataUpdated.Add(this, [this] { SetShipListData(); });
        manager->OnCoopScoreChanged.Add(this, &CoopEventView::CoopManager_OnCoopScoreChanged);
        manager->OnCoopShipFullyDelivered.Add(this, &CoopEventView::CoopManager_OnCoopShipFullyDelivered);
    }
    CoopShipChooseController::OnShipChoose.Add(this, &CoopEventView::CoopShipChooseController_OnShipChoose);
}

// The manager's events and the list's end their subscriptions with this view; the static one needs telling.
void CoopEventView::OnDestroyed() {
    CoopShipChooseController::OnShipChoose.RemoveAll(this);
    GoToShipButtonClicked.RemoveAll(this);
    CoopBaseView::OnDestroyed();
}

// CoopScreen calls this each time it turns to the event view, so every step must bear being
// repeated. The two waiting flags and the selected ship are kept from before, not reset.
void CoopEventView::SetData() {
    SetCounter();
    SetShipListData();
    SetButtonsState();
    SetTribeTicketListData();
    FillRewardProgressbar();
}

void CoopEventView::SetShipListData() {
    const auto manager = _coopManager();
    // The rows that are shown stay as they are in this case; they are not cleared.
    if (!manager || !manager->ShouldListenToCoopEvents())
        return;
    // Without coop data the list is set empty. Otherwise each row is told whether it is the
    // selected one: with selectedShipId at 57 the row of proposal 57 is marked, and -1 stands for
    // no choice.
    std::vector<Any> rows;
    if (const auto data = manager->GetCoopData())
        for (const auto& proposal : *data->shipProposals)
            rows.push_back(Any::Box(ShipItemRendererData{proposal, proposal->id == selectedShipId}));
    // Added before SetData, so the handler hears the end of the setup even if it comes during that
    // call. AddIfAbsent matters because data updates may follow each other before the handler has
    // run and removed itself.
    shiplist->InitializeCompeleted.AddIfAbsent(this, &CoopEventView::ShipList_InitializeCompeleted);
    shiplist->SetData(rows);
}

void CoopEventView::ShipList_InitializeCompeleted(ListUI* sender) {
    // Works once for each time that SetShipListData asks for it.
    sender->InitializeCompeleted.Remove(this, &CoopEventView::ShipList_InitializeCompeleted);
    sender->SetVisibilityForScrollableItems(0s);
}

void CoopEventView::SetTribeTicketListData() {
    const auto manager = _coopManager();
    if (!manager || !manager->ShouldListenToCoopEvents())
        return;
    std::vector<Any> rows;
    if (const auto data = manager->GetCoopData()) {
        // A tribe's colour comes from its place in the list: the first gets colour 0, the second
        // colour 1. If the server reorders the tribes, their colours move with the places.
        int index = 0;
        for (const auto& tribe : *data->tribesInvolved)
            rows.push_back(Any::Box(TribeTicketItemData{*tribe->name, GUIUtils::GetCoopTribeListColor(index++)}));
    }
    tribeTicketList->SetData(rows);
}

void CoopEventView::SetButtonsState() {
    const auto manager = _coopManager();
    // In CollectReward the view is still shown but this button is not. While a full ship is
    // leaving the button stays in sight and takes no press.
    goToShipButton->node().SetActive(manager && manager->GetCoopState() == State::DuringTheEvent);
    goToShipButton->SetInteractable(!waitForShipLeaving);
}

// Points that fall, as when a new event begins, are shown at once; the others rise.
void CoopEventView::FillRewardProgressbar() {
    // Set before the manager is tested, so the picture follows the flag even without a manager.
    rewardWaitingImage->node().SetActive(waitForShipLeaving);
    const auto manager = _coopManager();
    if (!manager)
        return;
    const int points = manager->coop->coopPoint();
    // A bar without data has no score to read, so its rise starts from 0. With 300 held and 450
    // earned the bar goes from 300 to 450 in 1.5 seconds; with 300 held and 0 earned it drops to 0
    // at once.
    const bool held = rewardProgressbar->holdsData();
    const int current = held ? rewardProgressbar->GetData().currentScore : 0;
    if (held && points < current) {
        SetRewardProgressbar(static_cast<float>(points));
        return;
    }
    // Each step stores its score as the bar's data. A fill that begins halfway through another
    // therefore starts from the score then on show, not from the old target.
    Tween::Value(node(), static_cast<float>(current), static_cast<float>(points), 1.5s)
        .OnStep(this, &CoopEventView::SetRewardProgressbar);
}

void CoopEventView::SetRewardProgressbar(float score) {
    const auto manager = _coopManager();
    if (!manager)
        return;
    // The manager is taken to have its coop object whenever it exists. The maximum and the
    // checkpoints are read again at each step, while the score loses its fraction: 374.6 is shown
    // as 374.
    Coop& coop = *manager->coop;
    rewardProgressbar->SetData(
        CoopRewardProgressbarData{static_cast<int>(score), coop.maxScore(), coop.GetRewardCheckpoints()});
}

// Clears the mark and takes choices again. The click handler still refuses a second ship while the
// one in the harbor can be loaded.
void CoopEventView::CoopManager_OnNewShipChoosed() {
    selectedShipId = -1;
    shipChooseInteractable = true;
}

void CoopEventView::CoopManager_OnCoopScoreChanged() {
    // The flags change first, since both calls below read waitForShipLeaving: one for the waiting
    // picture, the other for the button.
    shipChooseInteractable = true;
    waitForShipLeaving = false;
    FillRewardProgressbar();
    SetButtonsState();
}

void CoopEventView::CoopManager_OnCoopShipFullyDelivered() {
    // In this view the wait ends when the score changes or the event finishes; until then clicks
    // on the list are answered with the waiting alert.
    shipChooseInteractable = false;
    waitForShipLeaving = true;
}

void CoopEventView::CoopManager_OnCoopEventFinish() {
    shipChooseInteractable = true;
    waitForShipLeaving = false;
    // The old points are dropped and 0 is drawn directly, without a tween, so the next event's
    // fill starts from 0.
    rewardProgressbar->InvalidData();
    SetRewardProgressbar(0);
}

void CoopEventView::CoopShipChooseController_OnShipChoose(const NetworkResult& result) {
    HandleErrors(result.response);
}

// A refusal leaves the list open for another choice.
void CoopEventView::HandleErrors(int response) {
    // 409 means that the ship is reserved, 406 that a teammate has chosen it. Other answers change
    // nothing here: the list stays locked and the choice stays marked until an event of the
    // manager resets them.
    if (response != 409 && response != 406)
        return;
    LogManager::instance()->Alert(response == 409 ? "coop_event_this_ship_is_reserved"
                                                  : "coop_event_this_ship_is_chosen_by_teamate");
    shipChooseInteractable = true;
    selectedShipId = -1;
}

void CoopEventView::ShipList_OnItemClicked(ListUI* /*sender*/, const ListEvent::ListChangeEventArgs& args) {
    // The item may be something other than a ship cell, or a cell that has no proposal yet; such
    // clicks are ignored.
    const auto cell = args.selectedItem.GetOr<Ref<CoopShipItemRenderer>>();
    if (!cell || !cell->GetShipProposal())
        return;
    // The checks run from the player's rank, through the proposal and the harbor, to the flags,
    // and the first that fails tells its own reason. The last one is silent, because the player is
    // then already busy with a confirmation or a request.
    if (!_player()->iAmTribeAuthority()) {
        LogManager::instance()->Alert("coop_event_only_owners_can_choose_a_ship");
        return;
    }
    if (cell->isReserved()) {
        LogManager::instance()->Alert("coop_event_this_ship_is_reserved");
        return;
    }
    // A ship blocks a new choice only while it can still be loaded. With a deadline of 1000 and
    // cargo missing, it blocks at 999 and no longer at 1000. A full ship passes this test and may
    // be held up by the next one.
    if (const CoopShip* ship = HarborCoopShip(); ship && ship->shipData() &&
                                                 TimeManagerCore::UtcNowTimestamp() < ship->shipData()->deadline &&
                                                 !ship->isFullyDelivered()) {
        LogManager::instance()->Alert("coop_event_you_have_a_ship_already");
        return;
    }
    if (waitForShipLeaving) {
        LogManager::instance()->Alert("coop_event_wait_for_ship_leaving");
        return;
    }
    if (!shipChooseInteractable)
        return;

    // Locked before the popup opens, so that a second click cannot ask twice. Every way out that
    // sends no request has to unlock it again, or the list would take no more choices.
    shipChooseInteractable = false;
    proposalToConfirm = cell->GetShipProposal()->id;
    // Cleared for each question, since ChooseConfirm_Closed leaves it true.
    confirmAnswered = false;
    const auto popup = _popupManager()->Add<BaseConfirmPopup>(
        PopupType::simpleConfirm, AnyMap{{"title", "choose_ship_confirm_popup_header"},
                                         {"message", "choose_ship_confirm_popup_message"},
                                         {"payload", AnyMap{{"shipItem", Any(cell.get())}}}});
    // No popup means that no answer will come, so the lock is undone here.
    if (!popup) {
        shipChooseInteractable = true;
        return;
    }
    popup->OnAccept.Add(this, &CoopEventView::ChooseConfirm_Accept);
    // Marked as answered, so the closing that follows has nothing left to undo.
    popup->OnCancel.Add(this, [this] { confirmAnswered = true, shipChooseInteractable = true; });
    popup->OnClosed.AddIfAbsent(this, &CoopEventView::ChooseConfirm_Closed);
}

void CoopEventView::ChooseConfirm_Accept(BaseConfirmPopup* /*sender*/, const BaseConfirmPopup::BasePopupArgs&) {
    // Set before the request goes out: ChooseConfirm_Closed then keeps the list locked while the
    // server decides.
    confirmAnswered = true;
    // The id is taken out as it is read, so a second accept finds -1 and sends nothing.
    const std::int64_t proposal = std::exchange(proposalToConfirm, -1);
    if (proposal < 0) {
        shipChooseInteractable = true;
        return;
    }
    // The choice is remembered before the server has agreed; HandleErrors takes it back on a
    // refusal.
    selectedShipId = proposal;
    CoopShipChooseController::SendShipChooseRequest(ToString(proposal));
}

// The back key closes the confirmation without an answer: the list takes choices again.
void CoopEventView::ChooseConfirm_Closed() {
    // Other questions use this popup type too, as the coop ship's screen does. Unsubscribing keeps
    // their closing from reaching this view.
    if (const auto popup = _popupManager()->GetPopup(PopupType::simpleConfirm))
        popup->OnClosed.RemoveAll(this);
    // After an accept or a cancel the flag is already true and the lock stays as that handler left
    // it. The id is cleared in every case, so the accept has to come before the closing to find
    // it.
    if (!std::exchange(confirmAnswered, true))
        shipChooseInteractable = true;
    proposalToConfirm = -1;
}

void CoopEventView::GoToShip() {
    CoopShip* ship = HarborCoopShip();
    // The refresh is asked for before the data is read and judged.
    if (ship)
        ship->RefreshData();
    const auto data = ship ? ship->shipData() : nullptr;
    // Once data is known to be there, the ship is too, so the later tests may use it. isCancelled
    // is an optional field and is read only when it has been set.
    if (!data || ship->isFullyDelivered() || (data->isCancelled.IsSet() && data->isCancelled) ||
        ship->state == ShipState::shipDeadlinePassed) {
        LogManager::instance()->Alert("coop_event_no_ship_please_choose_one");
        return;
    }
    GoToShipButtonClicked.Raise(this);
    _navigator()->Pop(false);
    // The view is hidden with its screen by then; its timer still runs.
    After(delay, [this] { OpenCoopShipScreen(); });
}

void CoopEventView::OpenCoopShipScreen() {
    // The harbor is looked up again after the delay, as it may have gone in the meantime; then no
    // screen opens.
    if (const auto building = harbor())
        _navigator()->Push(ScreenType::coopship, ScreenArgs{.owner = building.get()});
}

// The ship's board

Ref<Harbor> CoopShipRanking::harbor() {
    // A null result has two causes: no scene manager, which is logged, and no harbor, which is
    // not.
    if (!SceneManager::instance()) {
        Ulvlogger::LogWarning("Trying to access harbor while it is null");
        return nullptr;
    }
    return Ship::harbor();
}

void CoopShipRanking::OnStart() {
    QovrelObject::OnStart();
    // Follows the ship that is in the harbor at this moment. Without one, the board is filled only
    // when its owner calls SetData, as CoopShipScreen does after its transition.
    if (CoopShip* ship = HarborCoopShip())
        ship->Update.Add(this, &CoopShipRanking::Ship_Update);
}

void CoopShipRanking::OnDestroyed() {
    // The list may already be gone when this object is destroyed.
    if (list)
        list->InitializeCompeleted.RemoveAll(this);
    QovrelObject::OnDestroyed();
}

// The ship that leaves full drops its data before its state has moved on: that update has no board to show.
void CoopShipRanking::Ship_Update(Ship* ship) {
    if (ship->state == ShipState::haveShipLoading && ship->shipData())
        SetData();
}

// Every part is checked before the list is touched, so missing data logs its own error and leaves
// the rows as they were.
void CoopShipRanking::SetData() {
    const CoopShip* ship = HarborCoopShip();
    const auto data = ship ? ship->shipData() : nullptr;
    if (!data) {
        Ulvlogger::LogError("Harbor's coop ship data is null");
        return;
    }
    if (!data->leaderBoard) {
        Ulvlogger::LogError("Leader board in harbor's coop ship data is null");
        return;
    }
    const RankingData& board = *data->leaderBoard;
    if (!board.topPlayers.IsSet() || !board.nearPlayers.IsSet()) {
        Ulvlogger::LogError("One of ranking lists data is null");
        return;
    }
    list->Invalidate(false);
    std::vector<Any> rows;
    // The top players come first, then the near ones, by pointers to the two lists so that neither
    // is copied. Null entries and those named "-" get no row, and an entry in both lists gets two:
    // top A and "-" with near A and B gives A, A, B.
    for (const auto* players : {&*board.topPlayers, &*board.nearPlayers})
        for (const auto& player : *players)
            if (player && *player->name != "-")
                rows.push_back(Any::Box(CoopShipRankingItemData{*player->name, player->score}));
    list->SetData(rows);
    list->InitializeCompeleted.AddIfAbsent(this, &CoopShipRanking::List_InitializeCompeleted);
}

void CoopShipRanking::List_InitializeCompeleted(ListUI* sender) {
    sender->InitializeCompeleted.Remove(this, &CoopShipRanking::List_InitializeCompeleted);
    sender->SetVisibilityForScrollableItems(0s);
}

// The screen

void CoopScreen::OnStart() {
    BaseScreen::OnStart();
    helpButton->Clicked.Add(this, &CoopScreen::OpenHelp);
    if (const auto manager = _coopManager())
        manager->OnCoopStateChange.Add(this, &CoopScreen::ActivateProperView);
}

void CoopScreen::OnDestroyed() {
    if (const auto manager = _coopManager())
        manager->OnCoopStateChange.RemoveAll(this);
    BaseScreen::OnDestroyed();
}

void CoopScreen::OpenHelp() {
    _popupManager()->Add(PopupType::info, "coop");
}

void CoopScreen::Set(const ScreenArgs* args) {
    BaseScreen::Set(args);
    // The state that the manager works out reaches the screen by OnCoopStateChange or by the read
    // in OnPushTransitionCompleted.
    OnSetState.Raise();
}

void CoopScreen::OnPushTransitionCompleted() {
    BaseScreen::OnPushTransitionCompleted();
    // Read here because a state that has not changed since the last opening raises no event, and
    // the screen would show no fitting view.
    if (const auto manager = _coopManager())
        ActivateProperView(manager->GetCoopState());
}

void CoopScreen::ActivateProperView(CoopState state) {
    // Any call ends the waiting, even one with a state that the switch does not handle.
    waitingView->SetActive(false);
    switch (state) {
    // None shares the enrolment view, which then shows neither message nor button.
    case State::None:
    case State::NotEnrolled:
    case State::WaitingForStart:
    case State::WaitingForNextCoopEvent:
        viewHolder->SetActive(true);
        eventView->node().SetActive(false);
        enrollView->node().SetActive(true);
        errorText->node().SetActive(false);
        enrollView->SetData();
        break;
    case State::DuringTheEvent:
    // The event view serves both states; SetButtonsState hides the ship's button in this one.
    case State::CollectReward:
        viewHolder->SetActive(true);
        eventView->node().SetActive(true);
        enrollView->node().SetActive(false);
        errorText->node().SetActive(false);
        eventView->SetData();
        break;
    case State::noTribe:
        // Hiding the holder covers both views at once. Their own switches stay as they were until
        // another state sets them.
        viewHolder->SetActive(false);
        errorText->node().SetActive(true);
        break;
    default: break;
    }
}

} // namespace marnavo
