#pragma once

#include "hud/indicators/Indicator.h"

namespace marnavo {

// A counter whose tap leads to the shop.
class ShopIndicator : public Indicator {
public:
    // While the store is busy the counter is hidden and ignores taps.
    bool waiting() const { return _waiting; }
    void SetWaiting(bool value);

protected:
    static bool hasMarket();

private:
    bool _waiting = false;
};

} // namespace marnavo
