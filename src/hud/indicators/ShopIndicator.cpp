/*
 * Tells the shop counters whether the app has a market.
 */
#include "hud/indicators/ShopIndicator.h"

#include "core/AppController.h"

namespace marnavo {

bool ShopIndicator::hasMarket() {
    return AppController::market() != Market::Disabled;
}

} // namespace marnavo
