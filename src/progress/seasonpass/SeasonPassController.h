#pragma once

#include "base/Event.h"
#include "base/Task.h"
#include "core/LoadingStateHandler.h"
#include "core/events/UniqueEvent.h"

namespace marnavo {

// The player's standing in the season pass.
class SeasonPassController : public LoadingStateHandler, public Singleton<SeasonPassController> {
public:
    static inline Event<> OnSeasonpassPurchased;
    // Raised once the player's registration for the running season has been taken in.
    UniqueEvent<> OnSeasonpassRegistered;

    static double playerSeasonPassPot() { return 0; }
    // Starts the season pass that a bundle held.
    static Task<> PurchaseSeasopnPassPack();

    int GetSeasonPassVersion() const;
    // Set once the quest period of the running season is over.
    bool isQuestTimePassed() const { return questTimePassed; }

private:
    bool questTimePassed = false;
};

} // namespace marnavo
