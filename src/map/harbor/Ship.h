#pragma once

#include "core/QovrelObject.h"
#include "core/events/NetEvent.h"
#include "core/events/ShipEvents.h"
#include "map/harbor/ShipStates.h"

namespace marnavo {

class Harbor;
class PortDataReader;
struct CargoData;
struct HarborShipData;
struct PortData;
struct ShipLineLoadData;

// One ship that the server has scheduled for the harbor: its arrival, its loading window up to the deadline, its lines
// of slots and its members, as the harbor's port record holds them. It works out its state from the record and the
// server's clock, counts down to the next moment at which that can change, and asks the server again while a loading
// ship has too few members. It lives on the harbor's node.
class Ship : public QovrelObject {
public:
    using State = ShipState;

    ShipEvents::UpdateHandler Update;
    ShipEvents::TimeChangeHandler TimeChange;
    ShipEvents::StateChangeHandler ShipStateChange;

    State state = State::none;
    // The state before the last change.
    State oldState = State::none;
    // The deadline counts as passed only so many seconds after it.
    int extraDeadlineSafeTime = 5;
    std::shared_ptr<PortDataReader> dataReader;

    // Computes nothing: the first refresh does.
    virtual void Init(std::shared_ptr<PortData> data);
    virtual void DispatchShipUpdateEvent();
    virtual void UpdateShipData(std::shared_ptr<HarborShipData> data);
    virtual void RefreshData();
    virtual std::shared_ptr<HarborShipData> shipData() const { return ownShipData; }
    virtual void SetShipData(std::shared_ptr<HarborShipData> data) { ownShipData = std::move(data); }

    State GetCurrentState();
    // Asks the server for the harbor's data at once; the answer reaches the ship through the port records.
    void SendRefereshRequestEvent(std::function<void()> receiveCallback = {});

    int countdown_remaining() const { return countdownRemaining(); }
    // Without the slack.
    int remainingTimeToDeadLine() const;
    int remainingTimeToArrival() const;
    // No line has a free slot; false without ship data.
    bool isFullyDelivered() const;
    bool hasData() const;
    std::shared_ptr<PortData> data() const;
    // Null when the map has none.
    static Ref<Harbor> harbor();
    std::string BuildingId();

    bool IsShipComming() const;
    bool DidShipDeadLinePass() const;
    bool InShipTime() const;
    bool IsCancelled() const;

protected:
    void OnDestroyed() override;
    void UpdateState();
    // Whether the ship waits for the server to cancel it or to give it members.
    virtual bool CheckForCancelation();
    void ResetCountDown();
    void StartCountdownTo(int target);
    void DataReader_UpdateHandler();

private:
    std::shared_ptr<HarborShipData> ownShipData;
    std::string buildingId;
};

// The player's own ship at the harbor. It reads its data from the harbor's port record, sends the player's slot loads
// and, while the harbor is selected, turns the harbor's screen into its popup and back as its state changes.
class HarborShip : public Ship {
public:
    void Init(std::shared_ptr<PortData> data) override;
    void RefreshData() override;
    std::shared_ptr<HarborShipData> shipData() const override;
    void SetShipData(std::shared_ptr<HarborShipData> data) override;

    // Hands each port record of this harbor to the reader.
    void PortsUpdated(const std::vector<std::shared_ptr<PortData>>& ports);
    // The record tells neither a ship nor when the next enrolment opens: the server has yet to hear that the harbor
    // has been opened, as after a restoration whose events still wait in the batch.
    bool awaitsRecord() const;

protected:
    void OnDestroyed() override;

private:
    void SwitchView();
    void ShipLineLoadController_OnShipLineLoad(const ShipLineLoadData& load, const std::function<void()>& callback);
    void NetworkManager_EventsReceived(const NetEvent::NetworkReceivedEventArgs& args);
    void Harbor_CargoUpdated(const std::shared_ptr<CargoData>& cargo);
};

} // namespace marnavo
