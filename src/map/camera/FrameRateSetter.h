#pragma once

#include "core/LoadingStateHandler.h"

namespace marnavo {

class CameraPan;

// Saves power by drawing few frames once the player has left the screen alone, from the time the loading page has
// gone. It keeps the full rate while the camera glides or anything else that the player set going moves.
class FrameRateSetter : public LoadingStateHandler {
public:
    static constexpr int fullFrameRate = 60;
    static constexpr int powerSavingFrameRate = 10;

    Ref<CameraPan> cameraPan;

    // A touch that counts: the full rate for three seconds more.
    void InputManager_EventsHandler() { DeActivePowerSaving(); }

    int targetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int value);

protected:
    Task<> OnLoaderKilled() override;

private:
    void OnLateFrame() override;
    // Loading the next game, after a restart, runs at the full rate.
    void OnDestroyed() override;
    bool SomethingMoves() const;
    void ActivePowerSaving();
    void DeActivePowerSaving();

    Timer powerSaving;
    bool started = false;
    int _targetFrameRate = fullFrameRate;
};

} // namespace marnavo
