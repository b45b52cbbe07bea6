#pragma once

#include "model/StorePack.h"

namespace marnavo {

class TradeCenter;

// Draws a trade center's next set of offers from what the player's level has unlocked.
class OfferFactory {
public:
    explicit OfferFactory(TradeCenter& tradeCenter) : tradeCenter(tradeCenter) {}

    StorePacks GetNewOffers(bool fastForward) const;

private:
    Outcomes DrawOutcomes() const;
    Requirement PriceOf(const Outcome& outcome) const;
    int ArrivalTime(bool fastForward) const;
    int Number(std::string_view variable) const;

    TradeCenter& tradeCenter;
};

} // namespace marnavo
