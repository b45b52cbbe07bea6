/*
 * Holds the server's record of the tribes' ship event, derives one state for the player from it,
 * and drives the ship, the screens and the toasts. Initialize wires the tribe chat, the two data
 * controllers, the ship and the map, then asks for the record. An answer passes through
 * UpdateCoopData, which orders the lists, has SetCoopState work out the state and its countdown,
 * and then tells the listeners. Markers and notifications alter the held record, the tribe's
 * enrolment or waitingForPlayerInfo, which SetCoopState reads at its next run. Notices about ships
 * are dropped unless ShouldListenToCoopEvents holds, so record and state must be in place first.
 */
#include "social/coop/CoopManager.h"

#include "base/Format.h"
#include "base/SubtractiveRandom.h"
#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "core/config/ApiNames.h"
#include "core/net/HttpStatus.h"
#include "core/net/ServerLink.h"
#include "core/time/TimeManagerCore.h"
#include "hud/ToastManager.h"
#include "map/SceneManager.h"
#include "map/buildings/Ports.h"
#include "map/harbor/CoopShip.h"
#include "map/harbor/ShipElement.h"
#include "model/Player.h"
#include "model/Tribe.h"
#include "net/thrift/CoopRecords.h"
#include "net/thrift/HarborRecords.h"
#include "net/thrift/LoadRecords.h"
#include "net/thrift/WireError.h"
#include "social/chat/TribeChatController.h"
#include "social/coop/Coop.h"
#include "social/coop/CoopDataChatController.h"
#include "social/coop/CoopRequests.h"
#include "ui/GUIUtils.h"
#include "ui/alerts/LogManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/Navigator.h"

namespace marnavo {
namespace {

// In seconds, the unit of endTime and nextCoopEnrollAt, so that a plain subtraction gives the time
// left.
int Now() {
    return TimeManagerCore::UtcNowTimestamp();
}

// An absent list reads as empty.
const std::vector<std::shared_ptr<LightTribeRecord>>& TribesOf(const CoopData& data) {
    // Static, because the function returns a reference that must outlive the call.
    static const std::vector<std::shared_ptr<LightTribeRecord>> none;
    return data.tribesInvolved.IsSet() ? *data.tribesInvolved : none;
}

} // namespace

// The Coop is there from construction on, so its methods can be called before a record has come;
// it is coop->data that may still be null.
CoopManager::CoopManager() : coop(std::make_shared<Coop>()) {}

CoopManager::~CoopManager() = default;

// The coop screen lives above the manager and raises its set-state event through the coop events.
void CoopManager::OnStart() {
    LoadingStateHandler::OnStart();
    CoopEnrollController::OnCoopEnroll.Add(this, &CoopManager::CoopEnrollController_OnCoopEnroll);
    CoopEvents::CoopScreenSetState.AddIfAbsent(this, &CoopManager::CoopSetStateController_OnSetState);
}

// The enrolment and set-state events do not belong to the manager and can outlive it. A handler
// left on them would be called on a destroyed object.
void CoopManager::OnDestroyed() {
    CoopEnrollController::OnCoopEnroll.RemoveAll(this);
    CoopEvents::CoopScreenSetState.RemoveAll(this);
    OnCoopStateChange.Clear();
    LoadingStateHandler::OnDestroyed();
}

Task<> CoopManager::OnLoaderKilled() {
    Initialize();
    return {};
}

// Wires first and asks last. The chat, the tribe and the ship may already carry these handlers
// from an earlier run, hence AddIfAbsent; the two data controllers are created here, so a plain
// Add cannot double theirs.
void CoopManager::Initialize() {
    dataChatController = std::make_shared<CoopDataChatController>();
    shipDataChatController = std::make_shared<CoopShipDataChatController>();
    if (const auto player = Player::instance(); player && player->tribe)
        player->tribe->DataChanged.AddIfAbsent(this, &CoopManager::Tribe_DataChangedHandler);
    if (const auto chat = TribeChatController::instance()) {
        chat->OnCoopEventStartedNotificationReceived.AddIfAbsent(
            this, &CoopManager::TribeChatController_OnCoopEventStartedHandler);
        chat->OnCoopEventClosingNotificationReceived.AddIfAbsent(
            this, &CoopManager::_tribeChatController_OnCoopEventClosingNotificationReceivedHanlder);
        chat->OnCoopEventEndedNotificationReceived.AddIfAbsent(
            this, &CoopManager::_tribeChatController_OnCoopEventEndedNotificationReceivedHandler);
    }
    dataChatController->OnCoopRewardReceived.Add(this, &CoopManager::DataChatController_OnCoopRewardReceivedhandler);
    dataChatController->OnNewChosenShipProposalReceived.Add(
        this, &CoopManager::DataChatController_OnNewChosenShipProposalReceivedHandler);
    dataChatController->OnAccomplishedShipProposalReceived.Add(
        this, &CoopManager::DataChatController_OnAccomplishedShipProposalReceivedHandler);
    // Without a harbor there is no ship to follow, and FindCoopShip passes over that silently
    // where coopShip would log an error.
    if (const auto ship = FindCoopShip())
        ship->Update.AddIfAbsent(this, &CoopManager::CoopShip_UpdateHanler);
    // The map lies below the manager: its ship's moves and the camera's are wired here.
    if (const auto movement = CoopShipMovementManager::instance()) {
        OnCoopElementAnimationState.Add(movement.get(), &CoopShipMovementManager::CoopElementAnimationState);
        OnNewShipChoosed.Add(movement.get(), &CoopShipMovementManager::CoopManager_OnNewShipChoosed);
        if (const auto chat = TribeChatController::instance())
            chat->ShipChooseToastClicked.AddIfAbsent(
                movement.get(), &CoopShipMovementManager::TribeChatController_ShipChooseToastClicked);
    }
    // The controllers start after their handlers are attached, so that a notification arriving at
    // once finds its listener.
    dataChatController->Initialize();
    shipDataChatController->Initialize();
    GetCurrentCoop();
}

// Reading

const std::shared_ptr<CoopData>& CoopManager::GetCoopData() const {
    return coop->data;
}

Ref<Harbor> CoopManager::harbor() {
    return Ship::harbor();
}

Ref<CoopShip> CoopManager::coopShip() {
    const auto ship = FindCoopShip();
    if (!ship)
        Ulvlogger::LogError("Harbor building could not be found.");
    return ship;
}

Ref<CoopShip> CoopManager::FindCoopShip() {
    const auto building = harbor();
    return building ? building->coopShip : nullptr;
}

// Without a manager, a Coop that holds no record answers, so the level can be asked for at any
// time.
int CoopManager::GetUnlockLevel() {
    const auto manager = instance();
    return manager ? manager->coop->GetUnlockLevel() : Coop().GetUnlockLevel();
}

int CoopManager::unlockLevel() const {
    return coop->GetUnlockLevel();
}

// The gate for the ship notices. Both reward states pass as well as the running event, so that a
// score arriving after the close is still taken into the record.
bool CoopManager::ShouldListenToCoopEvents() const {
    return coop->HasValidId() &&
           (_coopState == CoopState::DuringTheEvent || _coopState == CoopState::WaitingForCollectReward ||
            _coopState == CoopState::CollectReward);
}

bool CoopManager::AllowedToCooperate() const {
    // HasValidId must come first, since the record is dereferenced right after it. A
    // playerSwitched other than 0 bars the player from this event, and SetCoopState then shows
    // WaitingForNextCoopEvent while it runs.
    return coop->HasValidId() && coop->data->playerSwitched == 0;
}

bool CoopManager::InRewardStates() const {
    return _coopState == CoopState::WaitingForCollectReward || _coopState == CoopState::CollectReward;
}

// With an own id of 5, a tribeId of 4294967301 (2^32 + 5) matches too, as both cut down to 5.
// Without a tribe the answer is false, even for a proposal whose assignedToTribeId is 0.
bool CoopManager::IsMyTribeId(std::int64_t tribeId) {
    const TribeData* tribe = MyTribe();
    return tribe && static_cast<std::int32_t>(tribeId) == static_cast<std::int32_t>(tribe->id);
}

// The state

void CoopManager::SetCoopStateValue(CoopState state) {
    if (state == _coopState)
        return;
    // Stored before the event is raised, so that a listener asking coopState() reads the new
    // value. An unchanged state raises nothing, which lets SetCoopState run as often as needed.
    _coopState = state;
    OnCoopStateChange.Raise(state);
}

// The first case that holds wins, so the order is the rule. An uncollected reward outranks even
// the lack of a tribe, so a player who has left can still collect it. waitingForPlayerInfo
// outranks the event time, so a closing event no longer counts as running. The enrolment matters
// only outside the event time.
void CoopManager::SetCoopState() {
    // Starts from the present state, which therefore stays when no case applies, for instance when
    // the tribe's record carries no hasEnrolledForCoop and it reads as -1.
    CoopState state = _coopState;
    const auto player = Player::instance();
    if (coop->HasUncollectedCoopReward())
        state = CoopState::CollectReward;
    else if (!player || !player->hasTribe())
        state = CoopState::noTribe;
    else if (waitingForPlayerInfo)
        state = CoopState::WaitingForCollectReward;
    else if (coop->CheckIfInCoopTime())
        state = AllowedToCooperate() ? CoopState::DuringTheEvent : CoopState::WaitingForNextCoopEvent;
    else if (const int enrolled = MyTribe()->hasEnrolledForCoop.IsSet() ? *MyTribe()->hasEnrolledForCoop : -1;
             enrolled == 1)
        state = CoopState::WaitingForStart;
    else if (enrolled == 0)
        state = CoopState::NotEnrolled;
    SetCoopStateValue(state);

    // Stopped before the early return, so that a state with no time left does not keep the
    // countdown of the one before.
    StopCountdown();
    // During the event, a remaining time of 1 or less starts no countdown: CountdownCallback would
    // call SetCoopState at once, which would start it again, round and round for as long as the
    // state stays the same.
    const int remaining = GetRemainingTimeOfState();
    if (remaining == 0 || (_coopState == CoopState::DuringTheEvent && remaining <= 1))
        return;
    StartCountdown(remaining, [this](int left, int, int) { CountdownCallback(left); }, true, 0);
}

// The running event counts to its own end: with endTime 1000 and the clock at 940, 60 seconds
// remain. The other states count to the tribe's next enrolment time, except noTribe, which has
// none and gives 0.
int CoopManager::GetRemainingTimeOfState() const {
    if (_coopState == CoopState::DuringTheEvent && coop->HasValidId())
        return coop->data->endTime - Now();
    if (_coopState == CoopState::noTribe)
        return 0;
    const TribeData* tribe = MyTribe();
    return tribe ? tribe->nextCoopEnrollAt - Now() : 0;
}

// Acts at 1 rather than 0. Before the event the next state depends on a record that only the
// server has, so it is asked; during the event the held record is enough to work the state out
// again. The remaining states just stop counting.
void CoopManager::CountdownCallback(int remaining) {
    if (remaining > 1)
        return;
    StopCountdown();
    if (_coopState == CoopState::NotEnrolled || _coopState == CoopState::WaitingForStart)
        GetCurrentCoop();
    else if (_coopState == CoopState::DuringTheEvent)
        SetCoopState();
}

// The record

void CoopManager::GetCurrentCoop() {
    // The built-in city has no server to ask.
    if (isRequestedCurrentCoopAPI || AppController::connection() == Connection::serverLess)
        return;
    // Set before sending: if the answer came during the call, setting the flag afterwards would
    // leave it on and block every later request.
    isRequestedCurrentCoopAPI = true;
    SendGetCurrentCoopRequest([this](const NetworkResult& result) { GetCurrentCoop_CallBack(result); },
                              [this](const NetworkResult& result) { GetCurrentCoop_Failed(result); });
}

void CoopManager::SendGetCurrentCoopRequest(RequestCallback callback, RequestCallback failure) {
    ServerLink::SendAPIRequest(this, {.url = AppController::baseURL() + AppConfig::DEF_GET_CURRENT_COOP},
                               std::move(callback), std::move(failure));
}

void CoopManager::GetCurrentCoop_CallBack(const NetworkResult& result) {
    // Cleared before the record is taken in, so that a listener of OnCoopDataUpdated can call
    // GetCurrentCoop again from within its handler.
    isRequestedCurrentCoopAPI = false;
    UpdateCoopData(result);
}

// Not every failure reloads the game, and the next call must be able to ask again.
void CoopManager::GetCurrentCoop_Failed(const NetworkResult& /*result*/) {
    isRequestedCurrentCoopAPI = false;
}

void CoopManager::GetCurrentCoopAfterEventStarted() {
    Ulvlogger::LogFormat(" Coop state after event started is  = {0}", EnumName(_coopState));
    // Sent past the isRequestedCurrentCoopAPI check: a request already on its way may have been
    // answered from before the start, and would otherwise hold this one back.
    SendGetCurrentCoopRequest(
        [this](const NetworkResult& result) { GetCurrentCoopAfterEventStarted_CallBack(result); });
}

void CoopManager::GetCurrentCoopAfterEventStarted_CallBack(const NetworkResult& result) {
    // The record goes first, because a tap on the toast opens the view that fits the state at that
    // moment.
    UpdateCoopData(result);
    ShowCoopToast("coop_event_started_toast_message");
}

// Each of the three early returns leaves the held record, the state and the listeners as they
// were.
void CoopManager::UpdateCoopData(const NetworkResult& result) {
    if (result.stale())
        return;
    if (!result.ok()) {
        Ulvlogger::LogWarning("Get current coop response is : " + HttpStatus::Name(result.response));
        return;
    }
    try {
        // Decode throws before the assignment takes place, so a broken answer does not cost the
        // record already held.
        coop->data = Decode<CoopData>(result.data);
    } catch (const WireError& error) {
        Ulvlogger::LogWarning(std::string("Get current coop: an answer that is no coop: ") + error.what());
        return;
    }
    Ulvlogger::LogFormat("coop data: {0}", coop->data->ToString());
    // The order matters: the lists must be arranged before any listener reads them, and the state
    // must be set before FetchHeldShipIfMissing, which acts only during the event.
    SetListOrders();
    SetCoopState();
    OnCoopDataUpdated.Raise();
    FetchHeldShipIfMissing();
}

// The notice of a choice goes only to those on the event's channel, which is subscribed once the record has come: a
// choice made meanwhile, by another member say, is in the record.
void CoopManager::FetchHeldShipIfMissing() {
    if (_coopState != CoopState::DuringTheEvent || !coop->HasValidId() || !coop->data->shipProposals.IsSet())
        return;
    const auto& proposals = *coop->data->shipProposals;
    const auto held = std::ranges::find_if(proposals, [](const auto& proposal) {
        // A proposal assigned to the tribe with no score gained yet is the ship still being
        // loaded; one with a score has been delivered.
        return IsMyTribeId(proposal->assignedToTribeId) && proposal->gainedScore == 0;
    });
    if (held == proposals.end())
        return;
    // The tribe's ship is the player's to load: a city without a harbor cannot take it.
    const auto ship = coopShip();
    // When the harbor already has this very ship there is nothing to fetch, so repeated records do
    // not pull the harbor's data again.
    if (!ship || (ship->shipData() && ship->shipData()->id == (*held)->id))
        return;
    const std::int64_t heldId = (*held)->id;
    const Ref<CoopManager> self = this;
    Harbor::PullData([self, heldId](const std::shared_ptr<CargoData>& cargo) {
        if (!cargo)
            return;
        // Looked up and compared again, because the harbor, its ship or the manager may have
        // changed while the pull was under way.
        const auto pulled = FindCoopShip();
        if (self && pulled && pulled->shipData() && pulled->shipData()->id == heldId)
            self->HandleMyTribeChosenNewShip(pulled->shipData());
    });
}

void CoopManager::SetListOrders() {
    CoopData& data = *coop->data;
    if (!coop->HasValidId() || !data.shipProposals.IsSet())
        return;
    auto& proposals = data.shipProposals;
    // Seeded with the event's id, so the same list of the same event is shuffled the same way
    // after every fetch and the ships do not jump about on the screen.
    SubtractiveRandom random(data.id);
    const int count = CountOf(proposals);
    // Swaps each place with itself or a later one. With 3 proposals, place 0 draws from 0 to 2,
    // place 1 from 1 to 2, and place 2 keeps what is left, so no proposal is lost or doubled.
    for (int k = 0; k < count; ++k)
        std::swap(proposals[k], proposals[random.Next(k, count)]);

    const TribeData* tribe = MyTribe();
    if (!tribe || !data.tribesInvolved.IsSet())
        return;
    auto& tribes = data.tribesInvolved;
    const auto own = std::ranges::find_if(tribes, [&](const auto& each) { return each->id == tribe->id; });
    // Only two places change: A, B, own becomes own, B, A. UpdateCoopScoreDuringEvent relies on
    // the own tribe being first, and GetTribeTagColorById then gives it the first colour.
    if (own != tribes.end())
        std::iter_swap(tribes.begin(), own);
}

// The enrolment, the tribe and the markers

// Read over the record that is held, so that what the reply lacks stays.
void CoopManager::CoopEnrollController_OnCoopEnroll(const NetworkResult& result) {
    if (TribeData* tribe = MyTribe()) {
        try {
            tribe->Read(result.data);
        } catch (const WireError& error) {
            Ulvlogger::LogWarning(std::string("Coop enroll: an answer that is no tribe: ") + error.what());
        }
    }
    // Run after the read, as it takes the new hasEnrolledForCoop from the tribe: outside the event
    // time a 1 moves the player from NotEnrolled to WaitingForStart.
    SetCoopState();
}

void CoopManager::CoopSetStateController_OnSetState() {
    SetCoopState();
}

// The ship belongs to the tribe, so a player without one loses its record at once, without waiting
// for the answer.
void CoopManager::Tribe_DataChangedHandler() {
    const auto player = Player::instance();
    if (!player || !player->hasTribe())
        RemoveCoopShipData();
    GetCurrentCoop();
}

// The screens that showed the time before the event close. A "coop/current" that answered before the marker came has
// shown the running event already, and a screen opened since shows it: that one stays.
void CoopManager::TribeChatController_OnCoopEventStartedHandler() {
    // Read before the request goes out, since its answer sets the state and would hide what the
    // player was looking at.
    const bool shown = _coopState == CoopState::DuringTheEvent;
    GetCurrentCoopAfterEventStarted();
    if (shown)
        return;
    CloseCoopShipScreen();
    CloseCoopScreen();
}

void CoopManager::_tribeChatController_OnCoopEventClosingNotificationReceivedHanlder() {
    HandleShipFullyDelivered();
    // The flag does not change the state by itself; the next SetCoopState reads it. When the
    // event's countdown gets down to 1, for example, the state becomes WaitingForCollectReward,
    // unless the reward is already there or the tribe is gone.
    waitingForPlayerInfo = true;
    CloseCoopScreen();
}

void CoopManager::_tribeChatController_OnCoopEventEndedNotificationReceivedHandler() {
    EndCurrentCoop();
    ShowCoopToast("coop_event_result_gathering_ended_message");
}

void CoopManager::EndCurrentCoop() {
    StopCountdown();
    // An end of now leaves no time over, so that SetCoopState starts no new countdown for the
    // event.
    if (coop->HasValidId())
        coop->data->endTime = Now();
    if (!AllowedToCooperate())
        coop->ResetData();
    if (TribeData* tribe = MyTribe())
        tribe->hasEnrolledForCoop = 0;
    // Cleared only after AllowedToCooperate has been asked above; clearing it earlier would make a
    // player who switched look like one who took part.
    coop->data->playerSwitched = 0;
    SetCoopState();
}

// The notifications

void CoopManager::DataChatController_OnCoopRewardReceivedhandler(const ChatEvent::CoopDataArgs& args) {
    const auto& notification = args.coopNotification;
    if (!notification || !notification->coopReward) {
        Ulvlogger::LogWarning("CoopNotification or coop reward is null.");
        return;
    }
    const auto& reward = notification->coopReward;
    if (!IsMyTribeId(reward->assignedToTribeId))
        return;
    if (!coop->data) {
        Ulvlogger::LogWarning("Try to set coop reward when coop data is null!");
        return;
    }
    // Where the reward is kept depends on the event's version: in the player's loaded data for 1,
    // in the event's record for 2. In both, only a higher score replaces the held one: with 120
    // held, a notice of 90 changes nothing, and the same notice twice counts once.
    if (coop->version() == 1) {
        if (const auto player = Player::instance(); player && player->loadedData)
            if (player->loadedData->uncollectedCoopRewardPoint < reward->uncollectedScore)
                player->loadedData->uncollectedCoopRewardPoint = reward->uncollectedScore;
    } else if (coop->version() == 2) {
        if (!coop->data->coopReward || coop->data->coopReward->uncollectedScore < reward->uncollectedScore)
            coop->data->coopReward = reward;
    }
    coop->ResetData();
    // The tribe's enrolment was for the event that has just closed: once its reward is collected, the tribe is not
    // enrolled until an elder enrols it for the next, as the server's record says from now on.
    if (TribeData* tribe = MyTribe())
        tribe->hasEnrolledForCoop = 0;
    // Must be cleared before SetCoopState, or a tribe with nothing to collect would stay in
    // WaitingForCollectReward.
    waitingForPlayerInfo = false;
    SetCoopState();
    OnCoopDataUpdated.Raise();
    OnCoopEventFinish.Raise();
}

void CoopManager::DataChatController_OnNewChosenShipProposalReceivedHandler(const ChatEvent::CoopDataArgs& args) {
    if (!ShouldListenToCoopEvents()) {
        Ulvlogger::LogWarning("Try to handle new ship proposal data received when player not in the coop event.");
        return;
    }
    const auto& notification = *args.coopNotification;
    // Another tribe's choice only marks the proposal as taken; the own tribe's choice also brings
    // the ship into the harbor.
    UpdateShipProposals(*notification.newChosenShipProposal);
    if (IsMyTribeId(notification.newChosenShipProposal->assignedToTribeId))
        HandleMyTribeChosenNewShip(notification.newChosenShipData);
}

void CoopManager::HandleMyTribeChosenNewShip(std::shared_ptr<HarborShipData> ship) {
    if (!ShouldListenToCoopEvents()) {
        Ulvlogger::LogWarning("Try to handle my tribe chosen new ship when player not in the coop event.");
        return;
    }
    const auto coopShip = CoopManager::coopShip();
    if (!coopShip)
        return;
    // The same ship may come twice, by its notice and with the harbor's record: it sails in once, and the newer
    // record stays.
    const auto movement = CoopShipMovementManager::instance();
    // FetchHeldShipIfMissing comes here with a ship the harbor already holds, so an equal id alone
    // is no reason to stop; the ship must also be arriving on the map. Without a map element the
    // arrival is announced again.
    const auto element = movement ? movement->CurrentShip() : nullptr;
    if (ship && coopShip->shipData() && coopShip->shipData()->id == ship->id && element &&
        element->IsShipInArrivingStates())
        return;
    // The record goes in before the two events, so that their listeners find the new ship in
    // place.
    coopShip->UpdateShipData(std::move(ship));
    FireCoopElementAnimationState(ShipAnimationState::arriving);
    OnNewShipChoosed.Raise();
}

void CoopManager::DataChatController_OnAccomplishedShipProposalReceivedHandler(const ChatEvent::CoopDataArgs& args) {
    const auto& proposal = args.coopNotification ? args.coopNotification->accomplishedShipProposal : nullptr;
    if (!proposal)
        return;
    if (!ShouldListenToCoopEvents()) {
        Ulvlogger::LogWarning(
            "Try to handle accomplished ship proposal received when player shouldn't listen to coop events.");
        return;
    }
    // The proposal's score must be in the held record before the scores are updated, since the
    // tribe's total is summed from that record.
    UpdateShipProposals(*proposal);
    UpdateShipProposalsScores(*proposal);
}

// Finds the held proposal by id and writes into it where it stands, so the shuffled order is kept.
// An unknown id changes nothing and raises no event.
void CoopManager::UpdateShipProposals(const CoopShipProposal& proposal) {
    if (!ShouldListenToCoopEvents()) {
        Ulvlogger::LogWarning("Try to update ship proposal when player not in the coop event.");
        return;
    }
    if (!coop->HasValidId() || !coop->data->shipProposals.IsSet()) {
        Ulvlogger::LogWarning("Try to update ship proposal when data is null.");
        return;
    }
    for (const auto& held : *coop->data->shipProposals) {
        if (held->id != proposal.id)
            continue;
        held->assignedToTribeId = proposal.assignedToTribeId;
        held->gainedScore = proposal.gainedScore;
        OnCoopDataUpdated.Raise();
        return;
    }
}

void CoopManager::UpdateShipProposalsScores(const CoopShipProposal& proposal) {
    if (!ShouldListenToCoopEvents()) {
        Ulvlogger::LogWarning("Try to update ship proposal when player not in the coop event.");
        return;
    }
    if (!coop->HasValidId() || !coop->data->tribesInvolved.IsSet())
        return;
    const std::int64_t tribe = proposal.assignedToTribeId;
    if (IndexOfTribe(tribe) >= 0) {
        UpdateCoopScoreDuringEvent();
        OnCoopTribeScoresUpdated.Raise();
    }
    // A score for the own tribe means its ship is done, so the ship is sent off here too, for
    // members whose own game did not see the last delivery.
    if (IsMyTribeId(tribe)) {
        HandleShipFullyDelivered();
        OnCoopScoreChanged.Raise();
    }
}

// The own tribe is the first of the list once the orders are set.
void CoopManager::UpdateCoopScoreDuringEvent() {
    CoopData& data = *coop->data;
    if (!coop->HasValidId() || !data.shipProposals.IsSet() || TribesOf(data).empty())
        return;
    // The list is read-only here, but the records it points to are not, so the score lands in the
    // held data.
    LightTribeRecord& own = *TribesOf(data).front();
    // Summed afresh instead of added to, so a notice that comes twice is not counted twice: own
    // proposals of 30, 0 and 50 give 80 each time.
    own.score = 0;
    for (const auto& proposal : *data.shipProposals)
        if (IsMyTribeId(proposal->assignedToTribeId))
            own.score += proposal->gainedScore;
}

// The ship

// The ship itself tells, so the harbor is there.
void CoopManager::CoopShip_UpdateHanler() {
    const auto ship = FindCoopShip();
    if (ship && ship->isFullyDelivered())
        HandleShipFullyDelivered();
}

// Outside the player's part in an event there is no ship to send off, and a city without a harbor is no fault.
void CoopManager::HandleShipFullyDelivered() {
    const auto ship = ShouldListenToCoopEvents() ? coopShip() : FindCoopShip();
    if (!ship)
        return;
    // What is still buffered must go out before RemoveCoopShipData takes away the record of the
    // ship it belongs to.
    ship->SendBufferedData();
    RemoveCoopShipData();
    FireCoopElementAnimationState(ShipAnimationState::leaving);
    CloseCoopShipScreen();
    OnCoopShipFullyDelivered.Raise();
}

void CoopManager::RemoveCoopShipData() {
    // A ship without a record is left alone, so a repeated call does not update it again.
    if (const auto ship = FindCoopShip(); ship && ship->shipData())
        ship->UpdateShipData(nullptr);
}

void CoopManager::FireCoopElementAnimationState(ShipAnimationState state) {
    OnCoopElementAnimationState.Raise(state);
}

// The reward and the shout

void CoopManager::SetStateAfterRewardCollect() {
    if (!coop->data)
        return;
    // Empties the same place that the reward handler filled for this version. A reward left there
    // would bring SetCoopState straight back to CollectReward, as it checks for that first.
    if (coop->version() == 1) {
        if (const auto player = Player::instance(); player && player->loadedData)
            player->loadedData->uncollectedCoopRewardPoint = 0;
    } else if (coop->version() == 2) {
        coop->data->coopReward = nullptr;
    }
    // A reward that came with the record rather than its notification leaves the flag set too.
    waitingForPlayerInfo = false;
    SetCoopState();
}

void CoopManager::SendPushNotificaitonToTribeMembers() {
    // A Conflict is an expected answer, meaning that the shout has already been used, and
    // Shout_Callback tells the player so.
    ServerLink::SendAPIRequest(
        this, {.url = AppController::baseURL() + AppConfig::DEF_COOP_SHOUT, .expectedRefusal = HttpStatus::Conflict},
        [this](const NetworkResult& result) { Shout_Callback(result); });
}

void CoopManager::Shout_Callback(const NetworkResult& result) {
    const Color white = GUIUtils::GetColor(GUIUtils::Colors::availabledWhite);
    if (result.ok())
        LogManager::instance()->Alert("coop_shout_seccess", LogManager::Type::info, white);
    else if (!result.stale() && result.response == HttpStatus::Conflict)
        LogManager::instance()->Alert("coop_shout_was_already_used", LogManager::Type::info, white);
    // Raised whatever the answer was, even when no alert is shown, so that listeners learn that
    // the request is over.
    OnCoopShout.Raise();
}

// The views

void CoopManager::OpenProperView() {
    // None means that no state has been worked out yet, so there is no view to choose.
    if (_coopState == CoopState::None)
        return;
    if (InRewardStates())
        OpenRewardPopUp();
    else
        OpenCoopScreen();
}

void CoopManager::OpenRewardPopUp() {
    _popupManager()->Add(PopupType::coopReward, AnyMap{{"overlayEnabled", true}});
}

void CoopManager::OpenCoopScreen() {
    _navigator()->Push(ScreenType::coop);
}

void CoopManager::CloseCoopScreen() {
    // Pops only when the coop screen is the last one; otherwise some other screen would be closed
    // in its place.
    if (const auto navigator = _navigator(); navigator && navigator->GetLastScreenType() == ScreenType::coop)
        navigator->Pop();
}

void CoopManager::CloseCoopShipScreen() {
    if (const auto navigator = _navigator(); navigator && navigator->GetLastScreenType() == ScreenType::coopship)
        navigator->Pop();
}

void CoopManager::CloseRelatedScreens() {
    // The ship's screen goes first: with the coop screen beneath it, closing in the other order
    // would find the ship's screen last and leave the coop screen open.
    CloseCoopShipScreen();
    CloseCoopScreen();
}

void CoopManager::ShowCoopToast(const std::string& textKey) {
    if (const auto toasts = _toastManager())
        toasts->AddToQueue(
            {.type = ToastType::simple, .bundle = AnyMap{{"text", textKey}, {"icon", "ship-icon"}}, .callback = [] {
                 // The manager is looked up when the toast is tapped, because the toast may still
                 // be queued after this one is gone.
                 if (const auto manager = instance())
                     manager->CoopEventToast_CallbackHandler();
             }});
}

void CoopManager::CoopEventToast_CallbackHandler() {
    OpenProperView();
}

// Colours, names and chests

int CoopManager::IndexOfTribe(std::int64_t tribeId) const {
    // Dereferences the record, so callers must make sure first that there is one.
    const auto& tribes = TribesOf(*coop->data);
    for (int index = 0; index < CountOf(tribes); ++index)
        if (tribes[index]->id == tribeId)
            return index;
    return -1;
}

Color CoopManager::GetTribeTagColorById(std::int64_t tribeId) const {
    if (!coop->HasValidId())
        return Color{1, 1, 1, 1};
    const int index = IndexOfTribe(tribeId);
    // A tribe missing from the list takes the colour of the second place, never the first, which
    // is the own tribe's after SetListOrders.
    return GUIUtils::GetCoopTribeListColor(index >= 0 ? index : 1);
}

std::string CoopManager::GetTribeNameById(std::int64_t tribeId) const {
    if (!coop->HasValidId())
        return {};
    const int index = IndexOfTribe(tribeId);
    return index >= 0 ? *TribesOf(*coop->data)[index]->name : std::string();
}

bool CoopManager::GetChestObtained(int score) const {
    const std::vector<int> checkpoints = coop->GetRewardCheckpoints();
    // Reaching a checkpoint exactly is enough: with checkpoints of 100 and 300, a score of 100
    // gives true and 99 false. Without checkpoints the answer is false.
    return std::ranges::any_of(checkpoints, [score](int checkpoint) { return checkpoint <= score; });
}

} // namespace marnavo
