/*
 * Once the loader is gone, keeps a chain of timers going, each of which sets the next one and then
 * sends out an animal of a random kind.
 */
#include "map/ambient/AnimatedMapElementsManager.h"

#include "base/Random.h"
#include "core/AppController.h"
#include "core/resources/ResourceManager.h"
#include "map/ambient/AnimatedMapElement.h"

namespace marnavo {

std::vector<Vec3> AnimatedMapElementsManager::CreatePath(Vec3 origin, Vec3 destination, int stepsCount) {
    std::vector<Vec3> points;
    for (int step = 0; step <= stepsCount + 1; ++step) {
        // A stepsCount of 1 gives the fractions 0, 0.5 and 1. Step 0 skips the division, which
        // would be zero by zero for a count of -1.
        const Vec3 point = Lerp(origin, destination, step == 0 ? 0 : static_cast<float>(step) / (stepsCount + 1));
        points.push_back({point.x, 0, point.z});
    }
    return points;
}

Task<> AnimatedMapElementsManager::OnLoaderKilled() {
    WaitForNext(5);
    return {};
}

void AnimatedMapElementsManager::WaitForNext(int leastSeconds) {
    After(Seconds(Random::Range(leastSeconds, 20)), [this] {
        WaitForNext(10);
        ShowAnimal();
    });
}

void AnimatedMapElementsManager::ShowAnimal() {
    const auto last = AppController::isZovaVersion() ? MapElementType::swallow : MapElementType::stripedFish;
    // The upper bound is excluded, hence the + 1. Any enum value between falcon and the last kind
    // can be drawn, so their order matters.
    const int kind = Random::Range(static_cast<int>(MapElementType::falcon), static_cast<int>(last) + 1);
    ResourceManager::InstantiatePrefab<AnimatedMapElement>("AnimatedMapElement", PrefabType::buildings, false, &node())
        ->Init(static_cast<MapElementType>(kind));
}

} // namespace marnavo
