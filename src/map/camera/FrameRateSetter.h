#pragma once

#include "core/QovrelObject.h"

namespace marnavo {

// Saves power by drawing few frames once the player has left the screen alone. A scene that wants this subscribes
// the handler to the touches that should count.
class FrameRateSetter : public QovrelObject {
public:
    void InputManager_EventsHandler() { DeActivePowerSaving(); }

private:
    void ActivePowerSaving();
    void DeActivePowerSaving();

    Timer powerSaving;
};

} // namespace marnavo
