#pragma once

#include "base/Event.h"

namespace marnavo {

// The player's standing in the season pass. No season runs in this client.
class SeasonPassController {
public:
    static inline Event<> OnSeasonpassPurchased;

    static double playerSeasonPassPot() { return 0; }
};

} // namespace marnavo
