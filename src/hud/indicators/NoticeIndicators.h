#pragma once

#include "core/events/BuildingEvent.h"
#include "hud/indicators/Indicator.h"
#include "ui/screens/ScreenEvent.h"

namespace marnavo {

class Button;
class Caravansary;
class MapElement;

// Shown once the caravansary stands finished at level 1: a badge when a caravan has a reward, green when a load can
// be sent, and a tap leads to it.
class CaravansaryIndicator : public Indicator {
public:
    Ref<Node> notification;
    Ref<Button> caravansaryButton;
    Ref<Caravansary> caravansary;

    void OnButtonClick();
    void UpdateBadge();

protected:
    Task<> OnMapLoaded() override;
    void Indicator_OnLevelupCheck() override {}

private:
    void AddListeners();
    void Caravansary_StateChanged(const BuildingEvent::StateArgs& args);
    void Navigator_OnPop(const ScreenEvent::Args& args);
    bool Ready() const;

    Timer badgeTimer;
};

// The harbor or the lighthouse, which stand far out by the water: shown once it can be used, and a tap leads the
// camera to it and opens it, as a tap on it would.
class LandmarkIndicator : public Indicator {
public:
    Ref<Button> button;
    bool lighthouse = false;

    void OnButtonClick();

protected:
    Task<> OnMapLoaded() override;
    Task<> OnLoaderKilled() override;
    void Indicator_OnLevelupCheck() override {}

private:
    MapElement* landmark() const;
    bool Ready() const;
    void Refresh();
};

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
