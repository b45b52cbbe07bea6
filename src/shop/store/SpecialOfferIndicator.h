#pragma once

#include "core/events/Events.h"
#include "hud/indicators/Indicator.h"

namespace marnavo {

class Button;
class TextLocalization;

// The HUD's button of the special offer that the shop advertises, with the time that it has left. It hides itself
// when there is none, and at the offer's end.
class SpecialOfferIndicator : public Indicator, public Singleton<SpecialOfferIndicator> {
public:
    Ref<Button> specialOfferButton;
    Ref<TextLocalization> timerText;
    Events::TimeChangeHandler SpecialOfferpackTimeChange;

    // Called by the shop once it has its special offers.
    void StartPackCountDown();
    void UpdateIndicator();
    bool CanShowIndicator() const;
    void OpenSpecialOfferPurchasePopup(bool screenOpen, bool isInTutorial);

protected:
    Task<> OnMapLoaded() override;
    Task<> OnLoaderKilled() override;

private:
    void Countdown(int remaining, int elapsed, int total);
};

} // namespace marnavo
