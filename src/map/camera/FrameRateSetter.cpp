#include "map/camera/FrameRateSetter.h"

#include "engine/Engine.h"

namespace marnavo {

void FrameRateSetter::ActivePowerSaving() {
    Engine::instance().SetTargetFrameRate(10);
}

void FrameRateSetter::DeActivePowerSaving() {
    powerSaving.Cancel();
    powerSaving = After(3s, [this] { ActivePowerSaving(); });
    Engine::instance().SetTargetFrameRate(60);
}

} // namespace marnavo
