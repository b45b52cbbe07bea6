#pragma once

#include "core/LoadingStateHandler.h"
#include "core/events/BuildingEvent.h"

namespace marnavo {

// Follows the player's progress toward each achievement.
class AchievementController : public LoadingStateHandler, public Singleton<AchievementController> {
public:
    // The achievements are loaded.
    Event<AchievementController*> OnAchievementSetterStart;
    Event<AchievementController*> OnAchievementUpdate;

    bool hasCollectableReward() const { return false; }
    void Building_StateChangedHandler(Building* /*building*/, const BuildingEvent::StateArgs& /*args*/) {}
};

} // namespace marnavo
