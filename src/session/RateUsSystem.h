#pragma once

#include "core/QovrelObject.h"

namespace marnavo {

// Asks the player, a few times at most, to rate the game in its store.
class RateUsSystem : public QovrelObject, public Singleton<RateUsSystem> {
public:
    struct RateUsArgs {
        bool rated = false;
    };
    using RateHandler = Event<RateUsSystem*, const RateUsArgs&>;

    // The rating page has been opened. A player who declines raises nothing.
    RateHandler Complete;

    static int ratingRequestCount();
    static bool ratesLeft();

    // Shows the question, unless the market, the level or earlier questions rule it out.
    void Request();
    void Rate();

private:
    void Popup_OnAccept();
};

} // namespace marnavo
