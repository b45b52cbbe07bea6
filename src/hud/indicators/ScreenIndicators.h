#pragma once

#include "hud/indicators/Indicator.h"

namespace marnavo {

// These two sit in a screen, and follow the player from its RefreshOnOpen to its ClearOnClose.

class ScreenGemIndicator : public Indicator {
public:
    void RefreshOnOpen();
    void ClearOnClose();

private:
    void Player_GemGUIUpdate(const PlayerEvent::PlayerGUIUpdateArgs& args);
};

class ScreenMoneyIndicator : public Indicator {
public:
    void RefreshOnOpen();
    void ClearOnClose();

private:
    void Player_MoneyGUIUpdate(const PlayerEvent::PlayerGUIUpdateArgs& args);
    void UpdateValue(int value);

    int lastMoney = 0;
};

} // namespace marnavo
