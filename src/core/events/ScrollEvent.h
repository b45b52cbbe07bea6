#pragma once

#include "base/Event.h"

namespace marnavo {

class ScrollView;

struct ScrollEvent {
    // A move of a list's scroll view along its axis, in normalised positions.
    struct ScrollArgs {
        float scrollDelta = 0;
        float oldValue = 0;
        float newValue = 0;
        // 1 forward, -1 back, 0 at rest.
        int direction = 0;
    };
    using ScrollMovementEventHandler = Event<ScrollView*, const ScrollArgs&>;
};

} // namespace marnavo
