#pragma once

#include "engine/tween/Tween.h"
#include "hud/indicators/Indicator.h"

namespace marnavo {

// A counter whose tap leads to the shop.
class ShopIndicator : public Indicator {
public:
    // While the shop is busy the counter pulses and ignores taps.
    bool waiting() const { return _waiting; }
    void SetWaiting(bool value);

protected:
    static bool hasMarket();

private:
    bool _waiting = false;
    Tween pulse;
};

} // namespace marnavo
