#pragma once

#include "base/Singleton.h"
#include "core/LoadingStateHandler.h"
#include "map/MapElement.h"

namespace marnavo {

// The way to the tribes' ship event.
class LightHouse : public MapElement {
public:
    bool Select(bool holdSelect) override;
    // The event is on in this edition, and the player has reached its level.
    bool Unlocked() const;

protected:
    void OnCreated() override;

private:
    void Building_OnEditModeChange(const BuildingEvent::EditModeEventArgs& args);

    int unlockLevel = 0;
    bool coopIsActive = false;
};

// Puts the lighthouse where its own node stands, once the game has loaded.
class LightHouseManager : public LoadingStateHandler, public Singleton<LightHouseManager> {
public:
    Ref<LightHouse> lightHouse;

protected:
    Task<> OnLoaderKilled() override;
};

} // namespace marnavo
