/*
 * Works out a ship's state from its port record and the current time, and keeps it current as
 * records arrive and countdowns end. The reader's Update leads to RefreshData, which sets the next
 * countdown, computes the state and may ask the server for newer data; the answer returns through
 * the reader. HarborShip adds the states that hold without a ship, switches the harbor's view when
 * the state changes, and sends each slot load as an event of its own. A derived class has to
 * create dataReader before it calls the base Init, or record changes go unheard.
 */
#include "map/harbor/Ship.h"

#include "base/Format.h"
#include "core/net/ServerLink.h"
#include "core/time/TimeManagerCore.h"
#include "map/SceneManager.h"
#include "map/buildings/Ports.h"
#include "map/harbor/PortDataReader.h"
#include "map/harbor/ShipLineLoadController.h"
#include "model/Player.h"
#include "net/thrift/EventRecords.h"
#include "net/thrift/HarborRecords.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/Navigator.h"

namespace marnavo {
namespace {

int Now() {
    return TimeManagerCore::UtcNowTimestamp();
}

} // namespace

// The base

void Ship::Init(std::shared_ptr<PortData> /*data*/) {
    DispatchShipUpdateEvent();
    // AddIfAbsent keeps a repeated Init with the same reader from handling each update twice.
    if (dataReader)
        dataReader->Update.AddIfAbsent(this, &Ship::DataReader_UpdateHandler);
}

void Ship::OnDestroyed() {
    // The reader can outlive the ship, because load events that wait for their answer hold it too.
    if (dataReader)
        dataReader->Update.RemoveAll(this);
    QovrelObject::OnDestroyed();
}

void Ship::DataReader_UpdateHandler() {
    // Refreshed before the event, so that listeners read the state that fits the new record.
    RefreshData();
    DispatchShipUpdateEvent();
}

void Ship::DispatchShipUpdateEvent() {
    if (!Update.empty())
        Update.Raise(this);
}

void Ship::UpdateShipData(std::shared_ptr<HarborShipData> data) {
    SetShipData(std::move(data));
    RefreshData();
    DispatchShipUpdateEvent();
}

// More than a getter: UpdateState can raise ShipStateChange and, through CheckForCancelation, send
// a request. Without ship data the stored state is returned untouched, since UpdateState would
// overwrite HarborShip's enrolment states with none.
Ship::State Ship::GetCurrentState() {
    if (shipData())
        UpdateState();
    return state;
}

// Negative once the deadline is over; 0 can also mean that there is no ship.
int Ship::remainingTimeToDeadLine() const {
    const auto ship = shipData();
    return ship ? ship->deadline - Now() : 0;
}

int Ship::remainingTimeToArrival() const {
    const auto ship = shipData();
    return ship ? ship->arrivalTime - Now() : 0;
}

// A ship with an empty list of lines counts as fully delivered too.
bool Ship::isFullyDelivered() const {
    const auto ship = shipData();
    return ship &&
           std::ranges::none_of(ship->shipOrderLines, [](const auto& line) { return line->availableSlots > 0; });
}

bool Ship::hasData() const {
    return dataReader && dataReader->data();
}

std::shared_ptr<PortData> Ship::data() const {
    return dataReader ? dataReader->data() : nullptr;
}

Ref<Harbor> Ship::harbor() {
    const auto scene = SceneManager::instance();
    return scene ? scene->mapElements.Get<Harbor>(MapElementType::harbor) : nullptr;
}

std::string Ship::BuildingId() {
    // The id is kept once the harbor has been found; until then the result is empty and each call
    // looks again.
    if (buildingId.empty())
        if (const auto building = harbor())
            buildingId = ToString(building->id);
    return buildingId;
}

bool Ship::IsShipComming() const {
    const auto ship = shipData();
    return ship && Now() < ship->arrivalTime;
}

// With a deadline of 1000 and 5 seconds of slack this turns true at 1005. A missing ship counts as
// past its deadline.
bool Ship::DidShipDeadLinePass() const {
    const auto ship = shipData();
    return !ship || Now() >= ship->deadline + extraDeadlineSafeTime;
}

// Arrival belongs to the window and the end of the slack does not: arrival 400, deadline 1000 and
// slack 5 give 400 to 1004.
bool Ship::InShipTime() const {
    const auto ship = shipData();
    return ship && Now() >= ship->arrivalTime && !DidShipDeadLinePass();
}

bool Ship::IsCancelled() const {
    const auto ship = shipData();
    return ship && ship->isCancelled;
}

// The order of the tests decides: a ship that is still coming shows as coming even if it is
// cancelled, and cancellation goes before loading. A ship whose slots are all filled takes the
// deadline state while its window is still open.
void Ship::UpdateState() {
    const State previous = state;
    const auto ship = shipData();
    if (!ship)
        state = State::none;
    else if (IsShipComming())
        state = State::enrolledShipComing;
    else if (IsCancelled())
        state = State::shipIsCanceled;
    else if (InShipTime() && !CheckForCancelation())
        state = isFullyDelivered() ? State::shipDeadlinePassed : State::haveShipLoading;
    else if (DidShipDeadLinePass())
        state = State::shipDeadlinePassed;
    // Otherwise a loading ship with at most one member keeps its state until the server has decided.
    oldState = previous;
    // oldState is set on each pass, so after one without a change it equals state, which is how
    // SwitchView tells that there is nothing to do. The event is raised for real changes only.
    if (state != previous && !ShipStateChange.empty())
        ShipStateChange.Raise(this, {state, previous});
}

// Once the record says that the ship is cancelled there is nothing more to ask, and each answer would ask again.
bool Ship::CheckForCancelation() {
    // Concerns only a ship that has arrived. Two members settle the matter with false; with one or
    // none the server is asked, and true makes UpdateState hold the current state.
    if (!DidShipDeadLinePass() && !InShipTime())
        return false;
    const auto ship = shipData();
    if (ship && ship->members > 1)
        return false;
    if (IsCancelled())
        return true;
    SendRefereshRequestEvent();
    return true;
}

void Ship::SendRefereshRequestEvent(std::function<void()> receiveCallback) {
    if (const auto link = ServerLink::instance())
        link->AddEvent("OnHarborPullData", {{"buildingId", BuildingId()}}, true, {}, std::move(receiveCallback));
}

// Aims at the next moment that matters. With arrival 400, deadline 1000 and slack 5, it counts to
// 400 before arrival and to 1005 after it; a full, cancelled-from-view or overdue ship needs no
// further tick.
void Ship::ResetCountDown() {
    StopCountdown();
    const auto ship = shipData();
    if (!ship)
        return;
    if (IsShipComming())
        StartCountdownTo(ship->arrivalTime);
    else if (InShipTime() && !isFullyDelivered())
        StartCountdownTo(ship->deadline + extraDeadlineSafeTime);
}

// Each tick tells the time left to `target`; the last one refreshes the ship first.
void Ship::StartCountdownTo(int target) {
    StartCountdown(
        target,
        [this](int remaining, int elapsed, int total) {
            // The refresh may start the next countdown from within this tick, as when arrival
            // gives way to the deadline. TimeChange comes after it and so carries the new state.
            if (remaining <= 0) {
                RefreshData();
                DispatchShipUpdateEvent();
            }
            if (!TimeChange.empty())
                TimeChange.Raise(this, {remaining, elapsed, total, state});
        },
        true, Now());
}

void Ship::RefreshData() {
    // Comes before the test for a ship, so that the countdown of a ship that has gone is stopped
    // as well.
    ResetCountDown();
    if (!shipData())
        return;
    UpdateState();
    // UpdateState makes this check only inside the loading window; here it also reaches a ship
    // whose deadline has passed.
    CheckForCancelation();
}

// The harbor's ship

std::shared_ptr<HarborShipData> HarborShip::shipData() const {
    const auto port = data();
    return port ? port->harborData : nullptr;
}

void HarborShip::SetShipData(std::shared_ptr<HarborShipData> data) {
    if (const auto port = this->data())
        port->harborData = std::move(data);
}

void HarborShip::Init(std::shared_ptr<PortData> data) {
    const auto building = harbor();
    // The record's own id comes first, then the building's, then 0. The reader accepts later
    // records only if they carry this id.
    const std::int64_t harborId = data && data->baseData ? *data->baseData->id2 : (building ? building->id : 0);
    dataReader = std::make_shared<HarborShipPortDataReader>(data, harborId);
    Ship::Init(std::move(data));
    ShipLineLoadController::OnShipLineLoad.Add(this, &HarborShip::ShipLineLoadController_OnShipLineLoad);
    if (const auto link = ServerLink::instance())
        link->EventsReceived.Add(this, &HarborShip::NetworkManager_EventsReceived);
    Harbor::CargoUpdated.Add(this, &HarborShip::Harbor_CargoUpdated);
}

void HarborShip::OnDestroyed() {
    ShipLineLoadController::OnShipLineLoad.RemoveAll(this);
    Ship::OnDestroyed();
}

void HarborShip::RefreshData() {
    Ship::RefreshData();
    const auto port = data();
    // Without a ship the base has stopped the countdown and left the state alone, so it is chosen
    // here. These states are set without ShipStateChange; the callers in this class's base raise
    // Update after the refresh.
    if (port && !port->harborData) {
        // Kept first, so that a refresh in the same state switches nothing.
        oldState = state;
        // Without a time there is no enrolment to offer yet, which the server would refuse.
        if (awaitsRecord()) {
            state = State::none;
        } else if (const int next = port->nextHarborEnrollAt; Now() < next) {
            // If enrolment opens at 900 and it is 850, the ship waits and counts down to 900; the
            // last tick refreshes again and finds noShipCanEnroll.
            state = State::noShipWaiting;
            StartCountdownTo(next);
        } else {
            state = State::noShipCanEnroll;
        }
    }
    SwitchView();
}

bool HarborShip::awaitsRecord() const {
    const auto port = data();
    return port && !port->harborData && !port->nextHarborEnrollAt.IsSet();
}

void HarborShip::SwitchView() {
    const auto building = harbor();
    // The view follows only a real change of state, and only while the player has the harbor
    // selected and the building is in its normal state.
    if (state == oldState || !building || !building->selected() || building->state() != BuildingState::normal)
        return;
    // Each branch clears the other kind of view before it opens its own. Going from
    // shipDeadlinePassed to none opens the popup, while going from haveShipLoading to
    // shipIsCanceled leaves the view as it is.
    if (state == State::enrolledShipComing || state == State::haveShipLoading) {
        if (const auto popups = _popupManager())
            popups->RemoveAll();
        if (const auto navigator = _navigator())
            navigator->Push(ScreenType::harbor, {.owner = building.get()});
    } else if (state == State::noShipCanEnroll || state == State::noShipWaiting ||
               ((state == State::none || state == State::shipIsCanceled) && oldState == State::shipDeadlinePassed)) {
        if (const auto navigator = _navigator())
            navigator->PopAll();
        if (const auto popups = _popupManager())
            popups->Add(PopupType::harbor,
                        AnyMap{{"overlayEnabled", true}, {"payload", AnyMap{{"harbor", Ref<Harbor>(building)}}}});
    }
}

void HarborShip::PortsUpdated(const std::vector<std::shared_ptr<PortData>>& ports) {
    const auto building = harbor();
    if (!building || !dataReader)
        return;
    // The id is tested for being set before it is read, and records of other harbors are passed
    // over.
    for (const auto& port : ports)
        if (port->baseData && port->baseData->id2.IsSet() && *port->baseData->id2 == building->id)
            dataReader->PortsUpdate(port);
}

void HarborShip::NetworkManager_EventsReceived(const NetEvent::NetworkReceivedEventArgs& args) {
    if (args.data && args.data->ports.IsSet())
        PortsUpdated(args.data->ports);
}

void HarborShip::Harbor_CargoUpdated(const std::shared_ptr<CargoData>& cargo) {
    if (cargo && cargo->success)
        PortsUpdated(cargo->ports);
}

// Each load runs its own callback once, when the server has answered it.
void HarborShip::ShipLineLoadController_OnShipLineLoad(const ShipLineLoadData& load,
                                                       const std::function<void()>& callback) {
    const std::shared_ptr<ShipOrderLine>& line = load.Sender;
    // Type 0 marks this ship's lines; CoopShip takes those of its own type from the same event.
    if (!line || *line->shipType != 0)
        return;
    StringMap parameters{{"buildingId", BuildingId()},
                         {"orderLineId", ToString(line->id)},
                         {"gems", ToString(load.GemsUsed)},
                         {"cgem", ToString(_player()->pearl())},
                         {"shipType", ToString(*line->shipType)},
                         {"product", *line->productType}};
    // The parameter is left out when no gems came from a video, whether the value is missing or 0.
    if (load.VideoWatchedGemsGained.value_or(0) > 0)
        parameters.Set("videoGemsGained", ToString(*load.VideoWatchedGemsGained));
    // The id and the reader are copied, so the answer can release the load even if the ship or the
    // line is gone by then.
    const std::int64_t lineId = line->id;
    const std::shared_ptr<PortDataReader> reader = dataReader;
    auto answered = [reader, lineId, callback] {
        reader->LoadAnswered(lineId);
        if (callback)
            callback();
    };
    if (const auto link = ServerLink::instance())
        link->AddEvent("OnHarborLoadSlot", std::move(parameters), false, {}, std::move(answered));

    // The slot is taken locally without waiting for the answer, but only if the current record
    // still has the line; the event is queued either way.
    const auto ship = shipData();
    if (ship && std::ranges::any_of(ship->shipOrderLines, [&](const auto& each) { return each->id == lineId; }))
        reader->ShipLineLoad(line.get());
}

} // namespace marnavo
