#pragma once

#include "engine/tween/Tween.h"
#include "hud/indicators/ShopIndicator.h"

namespace marnavo {

// The player's coins. It counts up or down to each new amount.
class MoneyIndicator : public ShopIndicator, public Singleton<MoneyIndicator> {
public:
    void OnButtonClick();

protected:
    Task<> OnMapLoaded() override;

private:
    void Player_MoneyGUIUpdate(const PlayerEvent::PlayerGUIUpdateArgs& args);
    void UpdateValue(int value);
    void SetMoneyAgain();

    // What the label shows.
    int lastMoney = 0;
    Tween counting;
};

} // namespace marnavo
