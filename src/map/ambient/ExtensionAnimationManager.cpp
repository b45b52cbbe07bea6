/*
 * Plays the animations of the wild plots one at a time, each round choosing a plot and setting the
 * timer for the next. Plots are collected afresh in each round, so one that has been cleared drops
 * out. A plot's rate is one over its loopTime, and the rates serve both as weights for the choice
 * and, summed, to set the pause.
 */
#include "map/ambient/ExtensionAnimationManager.h"

#include "base/Random.h"
#include "core/AppController.h"
#include "map/SceneManager.h"
#include "map/buildings/Obstacle.h"
#include "map/decorators/ExtensionDecorator.h"
#include "model/AssetsData.h"

namespace marnavo {

Task<> ExtensionAnimationManager::OnLoaderKilled() {
    SelectExtensionForShowAnimation();
    return {};
}

std::vector<ExtensionAnimationManager::Candidate> ExtensionAnimationManager::ChooseExtensionTypeForShowAnimation() {
    std::vector<Candidate> candidates;
    for (const auto& obstacle : _sceneManager()->obstaclesList) {
        if (!obstacle || obstacle->type < MapElementType::mediumExtension ||
            obstacle->type > MapElementType::impossibleExtension)
            continue;
        const ExtentionAnimation* show = AppController::assetsData().GetExtensionAnimation(obstacle->type);
        if (show && show->loopTime > 0)
            candidates.push_back({obstacle, 1.0 / show->loopTime});
    }
    return candidates;
}

Obstacle& ExtensionAnimationManager::GetWeightedRandom(const std::vector<Candidate>& candidates, double totalRate) {
    // With rates 0.5 and 0.25 and a random value of 0.8, left starts at 0.6, falls to 0.1 and then
    // to -0.15, so the second plot is chosen.
    double left = Random::Value() * totalRate;
    for (const Candidate& candidate : candidates) {
        left -= candidate.rate;
        if (left < 0)
            return *candidate.extension;
    }
    // Rounding can leave a remainder after the last rate; the last plot then takes it. The list
    // must not be empty.
    return *candidates.back().extension;
}

void ExtensionAnimationManager::SelectExtensionForShowAnimation() {
    const std::vector<Candidate> candidates = ChooseExtensionTypeForShowAnimation();
    // No timer is set here, so the rounds end once no plot is left.
    if (candidates.empty())
        return;
    double totalRate = 0;
    for (const Candidate& candidate : candidates)
        totalRate += candidate.rate;

    GetWeightedRandom(candidates, totalRate).node().GetInChildren<ExtensionDecorator>()->ShowAnimation();
    // Four plots with a loopTime of 32 add up to 0.125 shows a second, so the next comes after 8
    // seconds. The pause is never under one second.
    After(Seconds(std::max(1.0, std::floor(1 / totalRate))), [this] { SelectExtensionForShowAnimation(); });
}

} // namespace marnavo
