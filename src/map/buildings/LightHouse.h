#pragma once

#include "core/LoadingStateHandler.h"
#include "map/MapElement.h"

namespace marnavo {

// The way to the tribes' ship event.
class LightHouse : public MapElement {
public:
    bool Select(bool holdSelect) override;

protected:
    void OnCreated() override;

private:
    void Building_OnEditModeChange(const BuildingEvent::EditModeEventArgs& args);

    int unlockLevel = 0;
    bool coopIsActive = false;
};

// Puts the lighthouse where its own node stands, once the game has loaded.
class LightHouseManager : public LoadingStateHandler {
public:
    Ref<LightHouse> lightHouse;

protected:
    Task<> OnLoaderKilled() override;
};

} // namespace marnavo
