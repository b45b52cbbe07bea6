#pragma once

#include "map/buildings/Building.h"

namespace marnavo {

// A tree, a stone or a plot of wild land. Its upgrade from level 0 clears it, and the opening tap takes it away.
class Obstacle : public Building {
public:
    bool DestroyBuilding() override;

protected:
    void StateChangeHandler(const BuildingEvent::StateArgs& args) override;
};

} // namespace marnavo
