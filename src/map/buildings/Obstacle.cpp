/*
 * Takes an obstacle off the map when its opening is reported: the completion event is fired first,
 * while the building is still there, and the removal follows.
 */
#include "map/buildings/Obstacle.h"

#include "model/Player.h"

namespace marnavo {

void Obstacle::StateChangeHandler(const BuildingEvent::StateArgs& args) {
    Building::StateChangeHandler(args);
    if (!IsOpening(args))
        return;
    Building::FireEvent("OnUpgradeCompleted");
    DestroyBuilding();
}

bool Obstacle::DestroyBuilding() {
    Select(false);
    const bool removed = Building::DestroyBuilding();
    _player()->UpdateResourceGUI(false);
    _player()->UpdateMoneyGUI(true);
    return removed;
}

} // namespace marnavo
