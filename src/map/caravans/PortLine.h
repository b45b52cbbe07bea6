#pragma once

#include "core/events/NetEvent.h"
#include "core/events/OrderEvents.h"
#include "core/events/UniqueEvent.h"
#include "model/Requirements.h"
#include "ui/popups/BaseConfirmPopup.h"

namespace marnavo {

class Caravansary;
class PortLine;
struct CargoData;
struct OrderData;
struct PortLineData;

MARNAVO_ENUM(PortOrderState, loading, loaded, hasReward, coming, leaving, left);

// One wagon of a caravan line: the good and count that it asks for, and what it brings back.
class PortOrder : public Object {
public:
    using State = PortOrderState;

    StateChangeHandler StateChange;

    int xp = 0;
    int money = 0;
    // Its place in the line, counted from 1.
    int index = 0;
    Ref<PortLine> owner;
    Requirements rewards;
    // What it asks for: the first pair of the record's requirements, which may not be empty.
    Requirement requirement;

    PortOrder(const OrderData& data, PortLine& line);

    // Takes the record's numbers and works out the state from its flags and rewards, raising nothing.
    void Update(const OrderData& data);
    State state() const { return _state; }
    void SetState(State value);
    bool accomplished() const { return _accomplished; }
    // Raises StateChange, also when the state stays as it was.
    void RequestChangeState(State newState, const BaseConfirmPopup::BasePopupArgs* args = nullptr);
    // The player holds enough, and the wagon waits for it.
    bool feasible() const;

private:
    State _state = State::loading;
    bool _accomplished = false;
};

// One numbered line of the caravansary over its latest record. A locked line has a record without orders.
class PortLine : public Object {
public:
    using RequestUpdateHandler = UniqueEvent<PortLine*>;

    RequestUpdateHandler OnUpdate;

    // The caravan's travel time in seconds, and the player's level from which the line is open.
    int totalArrivalTime = 0;
    int unlockLevel = 0;
    Ref<Caravansary> owner;
    std::shared_ptr<PortLineData> baseData;
    // When the caravan is back, in Unix seconds; 0 or past while it is here.
    int arrivalTime = 0;
    // Counted from 1.
    int position = 0;
    // Shared, because the cells keep them after the line's list has been rebuilt.
    std::vector<std::shared_ptr<PortOrder>> orders;

    PortLine(std::shared_ptr<PortLineData> data, Caravansary* caravansary, int travelTime, int level);
    ~PortLine() override;

    // Takes a record that differs from the present one by its identity; one that equals it changes nothing.
    void Update(const std::shared_ptr<PortLineData>& data);
    bool HasTheSameBaseData(const PortLineData* data) const;
    bool waiting() const;
    bool loaded() const;
    bool accomplished() const;
    // The caravan is back now. Gems or a video that paid for it are reported; a free arrival sends nothing.
    void ForcedArrival(std::optional<int> videoGemsGained, int consumedGem);
    void Dispose();

private:
    void Order_StateChange(PortOrder* sender, const PortOrderStateChangeArgs& args);
    void WaitingForUpdate();
    void NetworkManager_EventsFlushBegin();
    void NetworkManager_EventsReceived(const NetEvent::NetworkReceivedEventArgs& args);
    void Harbor_CargoUpdated(const std::shared_ptr<CargoData>& cargo);
    void PortsUpdated(const std::vector<std::shared_ptr<PortData>>& ports);
    void StopListeningForUpdate();
};

} // namespace marnavo
