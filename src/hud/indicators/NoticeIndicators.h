#pragma once

#include "hud/indicators/Indicator.h"

namespace marnavo {

class Button;

// Opens the popup of the phone-registration league that fits where the player stands in it.
class FendaroIndicator : public Indicator {
public:
    Ref<Button> button;

protected:
    Task<> OnMapLoaded() override;

private:
    void OpenLeaguePopup();
};

// Shown while a client update is available, after the early tutorial. For a self-hosted update its badge tells how
// much of the package has arrived.
class UpdateNoticeIndicator : public Indicator {
public:
    Ref<Node> badge;
    Ref<Button> button;

    void OnUpdateButtonClicked();
    void UpdateIndicatorForMarketUpdate();
    void UpdateBadgeForSelfhostUpdate();

protected:
    // Its own rules replace the level gate.
    Task<> OnMapLoaded() override { return {}; }
    Task<> OnLoaderKilled() override;
    void Indicator_OnLevelupCheck() override {}

private:
    bool Hidden();

    Timer schedule;
};

} // namespace marnavo
