#include "map/harbor/ShipLineLoadController.h"

namespace marnavo {

// The harbor's id is the ship's to know.
void ShipLineLoadController::LoadLine(std::shared_ptr<ShipOrderLine> shipLine, std::int64_t /*buildingId*/,
                                      int gemCount, std::optional<int> videoWatchedGemsGained,
                                      std::function<void()> callback) {
    if (OnShipLineLoad.empty())
        return;
    ShipLineLoadData load(std::move(shipLine), gemCount);
    load.VideoWatchedGemsGained = videoWatchedGemsGained;
    OnShipLineLoad.Raise(load, callback);
}

} // namespace marnavo
