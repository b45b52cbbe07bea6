#pragma once

#include "base/Event.h"
#include "base/Task.h"
#include "engine/scene/Component.h"

namespace marnavo {

// Repeats a message ever faster while a button is held.
class OnHoldButtonHandler : public Component {
public:
    // Seconds. As floats, because the step at which the interval shrinks depends on their rounding.
    float delay = 0.75f;
    float maxInterval = 0.1f;
    float minInterval = 0.02f;
    // The interval shrinks whenever this much time has passed, in `step` steps from the longest to the shortest.
    float reductionTime = 0.3f;
    int step = 3;

    // The receiver subscribes here.
    Event<> message;

    void OnHoldStart();
    void OnHoldEnd() { holding.Cancel(); }

private:
    void OnDisabled() override { OnHoldEnd(); }
    Task<> Hold();

    Task<> holding;
};

} // namespace marnavo
