#pragma once

#include "core/LoadingStateHandler.h"

namespace marnavo {

// Sends a bird or a fish across the map now and then. They are children of its node.
class AnimatedMapElementsManager : public LoadingStateHandler {
public:
    // Evenly spaced points on the ground: both ends, and `stepsCount` between them.
    static std::vector<Vec3> CreatePath(Vec3 origin, Vec3 destination, int stepsCount);

protected:
    Task<> OnLoaderKilled() override;

private:
    void WaitForNext(int leastSeconds);
    void ShowAnimal();
};

} // namespace marnavo
