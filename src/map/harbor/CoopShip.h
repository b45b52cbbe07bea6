#pragma once

#include "base/OrderedMap.h"
#include "core/events/ChatEvent.h"
#include "core/events/NetEvent.h"
#include "core/events/UniqueEvent.h"
#include "map/harbor/Ship.h"

namespace marnavo {

class InactivityWatcher;

// The loads of one line that wait to be sent: every load counts one slot, and the server reads "amount" as slots.
struct ShipSingleLineLoadBatchData {
    std::string ProductType;
    int Count = 0;
    int GemsUsed = 0;

    std::string ToString() const;
};

// The ship of the tribe's cooperative event at the player's harbor. Its whole tribe loads it, often many slots in a
// row, so it keeps the player's loads per line and sends them as one event when enough have gathered, when the player
// has paused for a moment, or before the game pauses or quits. A load counts locally at once.
class CoopShip : public Ship {
public:
    // Where the ship's data channel hands the ship's port record.
    using ShipPortDataReceivedHandler = UniqueEvent<Object*, const ChatEvent::ShipDataArgs&>;
    static inline ShipPortDataReceivedHandler OnShipPortDataReceived;

    // Until the bundle answers, and for good when it can't.
    static constexpr int defaultInActivityMaxDuration = 2;
    static constexpr int defaultMaxBufferCount = 8;

    int coopLoadSlotInActivityMaxDuration = defaultInActivityMaxDuration;
    int coopLoadSlotMaxBufferCount = defaultMaxBufferCount;
    // By the line's id, in the order in which the lines were first loaded.
    OrderedMap<std::string, ShipSingleLineLoadBatchData> lineLoadDataBuffer;

    CoopShip();
    ~CoopShip() override;

    void Init(std::shared_ptr<PortData> data) override;
    std::shared_ptr<HarborShipData> shipData() const override;
    void SetShipData(std::shared_ptr<HarborShipData> data) override;

    // Sends what is buffered as one event, which joins the queue and its recovery copy.
    void SendBufferedData();
    int bufferedCount() const;

protected:
    void OnDestroyed() override;
    // The tribe's ship sails with whoever loads it: nothing to wait for.
    bool CheckForCancelation() override { return false; }
    // What waits goes before the game quits; the game manager tells of a pause.
    void OnApplicationQuit() override;

private:
    Task<> ReadLimits();
    void MakeWatcher();
    void ShipLineLoadController_OnShipLineLoad(const ShipLineLoadData& load, const std::function<void()>& callback);
    void Harbor_CargoUpdated(const std::shared_ptr<CargoData>& cargo);
    void NetworkManager_EventsReceived(const NetEvent::NetworkReceivedEventArgs& args);
    void TakeBackHeldBackExperience(const OrderedMap<std::int32_t, std::int32_t>& handedBack);
    // Of a harbor's answer: the one port with a coop ship.
    void PortsUpdated(const std::vector<std::shared_ptr<PortData>>& ports);
    void ShipDataChatController_OnShipPortDataReceivedHandler(const ChatEvent::ShipDataArgs& args);

    std::unique_ptr<InactivityWatcher> loadShipInactivityWatcher;
    // Of the loads buffered since the last send, to run once that send has gone.
    std::vector<std::function<void()>> loadCallbacks;
    // The goods that loads of this ship have sent. The answer may hand some back after the ship has sailed or been
    // replaced, when its lines no longer tell which goods were loaded.
    std::vector<std::string> sentProducts;
};

} // namespace marnavo
