#pragma once

#include "hud/indicators/Indicator.h"

namespace marnavo {

// These two sit in a screen, and follow the player from its RefreshOnOpen to its ClearOnClose, while the HUD's
// counter of the same figure hides.

class ScreenGemIndicator : public Indicator {
public:
    void RefreshOnOpen();
    void ClearOnClose();

protected:
    void OnDestroyed() override;

private:
    void Player_GemGUIUpdate(const PlayerEvent::PlayerGUIUpdateArgs& args);

    bool coveringHud = false;
};

class ScreenMoneyIndicator : public Indicator {
public:
    void RefreshOnOpen();
    void ClearOnClose();

protected:
    void OnDestroyed() override;

private:
    void Player_MoneyGUIUpdate(const PlayerEvent::PlayerGUIUpdateArgs& args);
    void UpdateValue(int value);

    int lastMoney = 0;
    bool coveringHud = false;
};

// The season's currency, for the season pass screen. It follows the player from its first RefreshOnOpen on.
class PassCurrencyIndicator : public Indicator {
public:
    void RefreshOnOpen();

private:
    void Player_PassCurrencyGUIUpdate(const PlayerEvent::PlayerGUIUpdateArgs& args);
};

} // namespace marnavo
