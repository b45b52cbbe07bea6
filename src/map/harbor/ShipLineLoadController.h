#pragma once

#include "core/events/UniqueEvent.h"

#include <functional>
#include <optional>

namespace marnavo {

struct ShipOrderLine;

// One slot that the player has loaded.
struct ShipLineLoadData {
    ShipLineLoadData(std::shared_ptr<ShipOrderLine> sender, int gemsUsed)
        : Sender(std::move(sender)), GemsUsed(gemsUsed) {}

    std::shared_ptr<ShipOrderLine> Sender;
    // Gems paid for the goods that the player lacked; 0 when a video paid.
    int GemsUsed = 0;
    std::optional<int> VideoWatchedGemsGained;
};

// Where a ship's cell reports a load: every ship hears it, and the one whose kind the line names sends it.
class ShipLineLoadController {
public:
    // With the load, and what to run once the server has answered it.
    using ShipLineLoadHandler = UniqueEvent<const ShipLineLoadData&, const std::function<void()>&>;

    static inline ShipLineLoadHandler OnShipLineLoad;

    static void LoadLine(std::shared_ptr<ShipOrderLine> shipLine, std::int64_t buildingId, int gemCount,
                         std::optional<int> videoWatchedGemsGained, std::function<void()> callback);
};

} // namespace marnavo
