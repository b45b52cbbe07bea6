#pragma once

#include "core/LoadingStateHandler.h"
#include "core/events/CoopEvents.h"

namespace marnavo {

MARNAVO_ENUM(CoopState, None, NotEnrolled, WaitingForStart, DuringTheEvent, WaitingForCollectReward, CollectReward,
             noTribe, WaitingForNextCoopEvent);

// The tribes' ship event, as far as the lighthouse asks about it. No event is ever running.
class CoopManager : public LoadingStateHandler, public Singleton<CoopManager> {
public:
    CoopEvents::CoopStateChangeHandler OnCoopStateChange;

    // The player's level from which the lighthouse answers.
    static int GetUnlockLevel();
    void SetCoopState() { OnCoopStateChange.Raise(CoopState::None); }
    void OpenProperView();
};

} // namespace marnavo
