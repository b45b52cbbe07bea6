/*
 * Adds a paving skin to the common building handling, chosen anew on each Refresh, through Resize,
 * and on each change of variation.
 */
#pragma once

#include "map/decorators/MapElementDecorator.h"

namespace marnavo {

// The paving under a building.
class FloorDecorator : public BuildingDecorator {
protected:
    void OnStart() override;
    void Resize() override { UpdateFloor(owner->variation); }
    void SortOrder(bool displaced) override;
    void Building_VariationChangeHandler(const BuildingEvent::VariationChangeEventArgs& args) override;

private:
    void UpdateFloor(int variant);
};

} // namespace marnavo
