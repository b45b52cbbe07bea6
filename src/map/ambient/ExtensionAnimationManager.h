#pragma once

#include "core/LoadingStateHandler.h"

namespace marnavo {

class Obstacle;

// Lets an animal show itself on the wild land: on each plot about once in its kind's `loopTime`.
class ExtensionAnimationManager : public LoadingStateHandler {
protected:
    Task<> OnLoaderKilled() override;

private:
    struct Candidate {
        Ref<Obstacle> extension;
        // Shows a second.
        double rate;
    };

    static std::vector<Candidate> ChooseExtensionTypeForShowAnimation();
    static Obstacle& GetWeightedRandom(const std::vector<Candidate>& candidates, double totalRate);
    void SelectExtensionForShowAnimation();
};

} // namespace marnavo
