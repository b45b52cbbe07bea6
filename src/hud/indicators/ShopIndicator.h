#pragma once

#include "hud/indicators/Indicator.h"

namespace marnavo {

// A counter whose tap leads to the shop.
class ShopIndicator : public Indicator {
protected:
    static bool hasMarket();
};

} // namespace marnavo
