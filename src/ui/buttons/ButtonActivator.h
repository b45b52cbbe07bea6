#pragma once

#include "core/LoadingStateHandler.h"

namespace marnavo {

// Shows its node from one level of the player up to, but not including, another.
class ButtonActivator : public LoadingStateHandler {
public:
    static constexpr int never = std::numeric_limits<int>::max();

    int activeLevel = 3;
    int deactiveLevel = never;

private:
    Task<> OnMapLoaded() override;
    void CheckLevel();
};

} // namespace marnavo
