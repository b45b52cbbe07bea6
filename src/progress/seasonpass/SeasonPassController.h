#pragma once

#include "base/Event.h"
#include "base/Task.h"

namespace marnavo {

// The player's standing in the season pass. No season runs in this client.
class SeasonPassController {
public:
    static inline Event<> OnSeasonpassPurchased;

    static double playerSeasonPassPot() { return 0; }
    // Starts the season pass that a bundle held.
    static Task<> PurchaseSeasopnPassPack();
};

} // namespace marnavo
