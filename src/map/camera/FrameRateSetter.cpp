#include "map/camera/FrameRateSetter.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/Motion.h"
#include "map/camera/CameraPan.h"

namespace marnavo {

void FrameRateSetter::SetTargetFrameRate(int value) {
    if (std::exchange(_targetFrameRate, value) != value)
        Engine::instance().SetTargetFrameRate(value);
}

Task<> FrameRateSetter::OnLoaderKilled() {
    started = true;
    DeActivePowerSaving();
    return {};
}

// The scene counts every touch, key and move of the pointer, over the map and the interface alike, also while the
// tutorial holds the map's input.
void FrameRateSetter::OnLateFrame() {
    if (!started)
        return;
    if (Input::instance().active())
        InputManager_EventsHandler();
    else if (_targetFrameRate != fullFrameRate && SomethingMoves())
        DeActivePowerSaving();
}

void FrameRateSetter::OnDestroyed() {
    LoadingStateHandler::OnDestroyed();
    Engine::instance().SetTargetFrameRate(fullFrameRate);
}

bool FrameRateSetter::SomethingMoves() const {
    return Motion::Seen() || (cameraPan && (cameraPan->isMoving() || cameraPan->isZooming()));
}

void FrameRateSetter::ActivePowerSaving() {
    if (SomethingMoves())
        DeActivePowerSaving();
    else
        SetTargetFrameRate(powerSavingFrameRate);
}

void FrameRateSetter::DeActivePowerSaving() {
    powerSaving.Cancel();
    powerSaving = After(3s, [this] { ActivePowerSaving(); });
    SetTargetFrameRate(fullFrameRate);
}

} // namespace marnavo
