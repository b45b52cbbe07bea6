#pragma once

#include "core/QovrelObject.h"
#include "core/events/NetEvent.h"
#include "core/events/UniqueEvent.h"
#include "model/Requirements.h"

namespace marnavo {

class Caravansary;
class PortLine;
class PortOrder;
struct CargoData;
struct PortData;

// The caravansary's lines: every open one, then the first locked one, in the order of their numbers. It lives beside
// the caravansary and rebuilds the lines from each port record that the server sends.
class CaravansaryController : public QovrelObject, public Singleton<CaravansaryController> {
public:
    using EventHandler = UniqueEvent<CaravansaryController*>;

    // A line has been opened.
    EventHandler LinesUpdated;

    std::vector<std::shared_ptr<PortLine>> lines;
    std::shared_ptr<PortData> portData;

    // Null while the city has none.
    static Ref<Caravansary> caravansaryBuilding();

    void Init(std::shared_ptr<PortData> data) { portData = std::move(data); }
    void LateInit();

    // Takes the load and pays for it, and tells the server at once, dated `time`, when the wagon was loaded.
    void LoadCargo(PortOrder& order, StringMap parameters, int time);
    void CollectCargoRewards(PortOrder& order);

    // For the open lines whose caravan is here. Both are false in another player's city.
    bool HasFeasibleOrder() const;
    bool HasReward() const;
    // Repaired, and open.
    bool IsOpened() const;

    // Each object holds "unlockLevel" and "arrivalTime"; members that are no number are left out.
    static std::vector<OrderedMap<std::string, double>> GetLineParams(const std::string& json);

protected:
    void OnDestroyed() override;

private:
    std::vector<OrderedMap<std::string, double>> lineParams() const;
    std::shared_ptr<PortLine> NewLine(std::shared_ptr<PortLineData> data,
                                      const OrderedMap<std::string, double>& params);
    std::shared_ptr<PortLine> LockedLine(int position, const OrderedMap<std::string, double>& params);
    void CreatePort();
    void TrainingManager_OnLevelupEnds();
    void NetworkManager_EventsReceived(const NetEvent::NetworkReceivedEventArgs& args);
    void Harbor_CargoUpdated(const std::shared_ptr<CargoData>& cargo);
    void PortsUpdated(const std::vector<std::shared_ptr<PortData>>& ports);
};

} // namespace marnavo
