/*
 * Runs one line of the caravansary: its wagons, and the journey that begins once the last of them
 * is loaded. A wagon's change of state goes through RequestChangeState to the line, which sets the
 * arrival time and raises OnUpdate. New orders come from server records, which the line begins to
 * listen for after a level-up and stops listening for once one has arrived for it. Dispose ends
 * all of this listening.
 */
#include "map/caravans/PortLine.h"

#include "base/Format.h"
#include "base/Ulvlogger.h"
#include "core/net/ServerLink.h"
#include "core/time/TimeManagerCore.h"
#include "core/training/Training.h"
#include "map/buildings/Ports.h"
#include "model/Player.h"
#include "net/thrift/EventRecords.h"
#include "net/thrift/HarborRecords.h"

namespace marnavo {
namespace {

// The record must ask for at least one product, as the first entry is read unchecked.
// PortLine::Update skips records that ask for none.
Requirement FirstRequirement(const OrderData& data) {
    const auto& [product, count] = *data.requirements.begin();
    return {product, count};
}

} // namespace

// Wagons

PortOrder::PortOrder(const OrderData& data, PortLine& line) : owner(&line), requirement(FirstRequirement(data)) {
    Update(data);
}

// Takes the server's state without raising StateChange, so a record that arrives with loaded
// wagons does not send the caravan off again.
void PortOrder::Update(const OrderData& data) {
    xp = data.xp;
    money = data.money;
    index = data.index;
    rewards = data.reward.IsSet() ? Requirements(*data.reward) : Requirements();
    requirement = FirstRequirement(data);
    // An accomplished order counts as loaded even if it still has rewards; otherwise the rewards
    // decide between hasReward and loading.
    if (data.accomplished.IsSet() && *data.accomplished)
        SetState(State::loaded);
    else
        SetState(rewards.empty() ? State::loading : State::hasReward);
}

void PortOrder::SetState(State value) {
    if (_state == value)
        return;
    _state = value;
    _accomplished = value == State::loaded || value == State::leaving;
}

void PortOrder::RequestChangeState(State newState, const BaseConfirmPopup::BasePopupArgs* args) {
    const State oldState = _state;
    // The state is set before the event is raised, because the line's handler asks all wagons,
    // this one included, whether they are accomplished.
    SetState(newState);
    StateChange.Raise(this, {newState, oldState, args ? args->data : Any(), args ? args->payload : Any(),
                             TimeManagerCore::UtcNowTimestamp()});
}

bool PortOrder::feasible() const {
    return requirement.product->numAvailables() >= requirement.count && _state != State::loaded;
}

// Lines

PortLine::PortLine(std::shared_ptr<PortLineData> data, Caravansary* caravansary, int travelTime, int level)
    : totalArrivalTime(travelTime), unlockLevel(level), owner(caravansary) {
    // Null data is allowed and leaves the line without wagons until a record comes.
    if (data)
        Update(data);
    if (const auto training = Training::instance())
        training->OnLevelupEnds.Add(this, &PortLine::WaitingForUpdate);
}

PortLine::~PortLine() {
    Dispose();
}

void PortLine::Update(const std::shared_ptr<PortLineData>& data) {
    // Ignoring a repeated record also keeps the states that the wagons have reached here since it
    // first came.
    if (HasTheSameBaseData(data.get())) {
        Ulvlogger::LogWarning("PortLine.Update(): has the same base data. Will ignore this.");
        return;
    }
    baseData = data;
    arrivalTime = data->arrivalTime;
    position = data->position;
    // A record without orders changes only the time and the number; the wagons there stay.
    if (!data->orders.IsSet() || data->orders.empty())
        return;

    // The orders are shared and may outlive this list, so the line lets go of them first.
    for (const auto& order : orders)
        order->StateChange.RemoveAll(this);
    orders.clear();
    for (const auto& record : data->orders) {
        if (record->requirements.empty()) {
            Ulvlogger::LogWarningFormat("PortLine.Update(): the order {0} of line {1} asks for nothing. Will skip it.",
                                        record->index, position);
            continue;
        }
        const auto& order = orders.emplace_back(std::make_shared<PortOrder>(*record, *this));
        order->StateChange.Add(this, &PortLine::Order_StateChange);
    }
}

bool PortLine::HasTheSameBaseData(const PortLineData* data) const {
    // Without a record on either side the answer is false, so a line's first record is accepted.
    return baseData && data && data->GetIdString() == baseData->GetIdString();
}

bool PortLine::waiting() const {
    // At the very second of arrival the caravan is already here: with an arrival time of 1000 it
    // is waiting at 999 and no longer at 1000.
    return TimeManagerCore::UtcNowTimestamp() < arrivalTime;
}

bool PortLine::loaded() const {
    return std::ranges::all_of(orders, [](const auto& order) { return order->state() == PortOrder::State::loaded; });
}

// Unlike loaded(), this also counts wagons that are leaving. Both are true for a line without
// orders.
bool PortLine::accomplished() const {
    return std::ranges::all_of(orders, [](const auto& order) { return order->accomplished(); });
}

void PortLine::ForcedArrival(std::optional<int> videoGemsGained, int consumedGem) {
    const int video = videoGemsGained.value_or(0);
    // The server hears of it only if one of the counts is above zero; the caravan arrives here in
    // either case.
    if (video > 0 || consumedGem > 0) {
        StringMap parameters{{"buildingId", ToString(owner ? owner->id : 0)},
                             {"lineIndex", ToString(position)},
                             {"gems", ToString(consumedGem)},
                             {"cgem", ToString(Player::instance()->pearl())}};
        if (video > 0)
            parameters.Set("videoGemsGained", ToString(video));
        ServerLink::instance()->AddEvent("OnCargoForcedArrival", std::move(parameters));
    }
    // Zero lies in the past for any present time, so waiting() turns false at once.
    arrivalTime = 0;
    OnUpdate.Raise(this);
}

// Runs again from the destructor after an owner has called it, so it must stay repeatable.
void PortLine::Dispose() {
    if (const auto training = Training::instance())
        training->OnLevelupEnds.RemoveAll(this);
    StopListeningForUpdate();
    for (const auto& order : orders)
        order->StateChange.RemoveAll(this);
}

// The caravan leaves with its last load.
void PortLine::Order_StateChange(PortOrder*, const PortOrderStateChangeArgs& args) {
    if (args.newState != PortOrder::State::loaded || !accomplished())
        return;
    // Counted from the moment of the last load, not from when this runs: loaded at 1000 with a
    // travel time of 600, the caravan is back at 1600.
    arrivalTime = args.time + totalArrivalTime;
    OnUpdate.Raise(this);
}

// A level-up may bring new orders, which come with the answer to the batch that follows it.
void PortLine::WaitingForUpdate() {
    if (const auto link = ServerLink::instance())
        link->EventsFlushBegin.Add(this, &PortLine::NetworkManager_EventsFlushBegin);
    Harbor::CargoUpdated.Add(this, &PortLine::Harbor_CargoUpdated);
}

// Only now does the line listen for answers, so one that arrives before the next batch starts is
// passed over.
void PortLine::NetworkManager_EventsFlushBegin() {
    const auto link = ServerLink::instance();
    link->EventsFlushBegin.RemoveAll(this);
    link->EventsReceived.Add(this, &PortLine::NetworkManager_EventsReceived);
}

void PortLine::NetworkManager_EventsReceived(const NetEvent::NetworkReceivedEventArgs& args) {
    if (args.data && args.data->ports.IsSet())
        PortsUpdated(args.data->ports);
}

void PortLine::Harbor_CargoUpdated(const std::shared_ptr<CargoData>& cargo) {
    if (cargo && cargo->success)
        PortsUpdated(cargo->ports);
}

void PortLine::PortsUpdated(const std::vector<std::shared_ptr<PortData>>& ports) {
    for (const auto& port : ports) {
        // A record for another building or without lines does not end the wait.
        if (!owner || port->baseData->id != owner->id || !port->lines.IsSet())
            continue;
        for (const auto& line : port->lines) {
            if (line->position != position)
                continue;
            // Listening ends only when this line's own record is found. OnUpdate follows even if
            // Update ignores the record as a repeat.
            StopListeningForUpdate();
            Update(line);
            OnUpdate.Raise(this);
            return;
        }
    }
}

void PortLine::StopListeningForUpdate() {
    // The link may already be gone when a line is disposed of, whereas the harbor's event belongs
    // to no instance.
    if (const auto link = ServerLink::instance()) {
        link->EventsFlushBegin.RemoveAll(this);
        link->EventsReceived.RemoveAll(this);
    }
    Harbor::CargoUpdated.RemoveAll(this);
}

} // namespace marnavo
