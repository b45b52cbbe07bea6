/*
 * Declares a building whose population figures are looked up among its variables on each call, so
 * no copy is kept here that could go stale.
 */
#pragma once

#include "map/buildings/Building.h"

namespace marnavo {

class Residency : public Building {
public:
    int population() { return GetVariable("population").AsInt(); }
    // The people that one more level brings.
    int populationRatio() { return GetVariable("populationRatio").AsInt(); }

    bool Select(bool holdSelect) override;
    const PropertyTable& properties() const override;

protected:
    void StateChangeHandler(const BuildingEvent::StateArgs& args) override;
};

} // namespace marnavo
