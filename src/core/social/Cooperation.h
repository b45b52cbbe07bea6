#pragma once

#include "core/LoadingStateHandler.h"

namespace marnavo {

// The tribes' ship event as the city sees it: whether the player may board the tribe's ship, and whether the reward
// of an event still waits. The coop manager implements it.
class Cooperation : public LoadingStateHandler, public Singleton<Cooperation> {
public:
    // The player's level from which the event opens.
    virtual int unlockLevel() const = 0;
    // The event runs, and the player was in the tribe when it started.
    virtual bool AllowedToCooperate() const = 0;
    // The event is closing, or its reward waits to be collected.
    virtual bool InRewardStates() const = 0;
};

} // namespace marnavo
