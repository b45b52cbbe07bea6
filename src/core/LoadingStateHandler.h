#pragma once

#include "core/LoadingStates.h"
#include "core/QovrelObject.h"

namespace marnavo {

// The base of whatever comes alive during start-up. Hooks run in the order in which the objects were created, and
// loading does not wait for them. An object that is created late misses the hooks of the states already passed.
class LoadingStateHandler : public QovrelObject {
protected:
    // An override calls this one too.
    void OnCreated() override;

    // The player and the main scene are in.
    virtual Task<> OnSceneLoaded() { return {}; }
    // The map is built.
    virtual Task<> OnMapLoaded() { return {}; }
    // The loading page is gone, and game events are accepted.
    virtual Task<> OnLoaderKilled() { return {}; }

private:
    void AppController_StateChanged();
    Task<> SwitchToState(LoadingStates state);
};

} // namespace marnavo
