#pragma once

#include "core/events/Events.h"
#include "hud/indicators/Indicator.h"

namespace marnavo {

class Button;
class Slider;
class TextLocalization;

// The HUD's piggy bank: how full it is, grey while it fills and green once it can be bought, and while it is full the
// time that is left to buy it. The bundle decides whether it is shown, at any level.
class PiggyBankIndicator : public Indicator, public Singleton<PiggyBankIndicator> {
public:
    Ref<Button> piggyBankButton;
    // Amount "/" capacity.
    Ref<TextLocalization> label;
    Ref<Image> grayButtonOverlay;
    Ref<Image> greenButtonOverlay;
    Ref<Image> greenStateFrame;
    Ref<Image> grayStateFrame;
    Ref<Slider> slider;
    Ref<Node> countdown;
    Ref<TextLocalization> timerText;

    // Returns at once; the bundle's answers are applied as they come.
    void UpdateIndicator();
    void SetSlideState(int remaining);

protected:
    void OnCreated() override;
    Task<> OnMapLoaded() override;
    Task<> OnLoaderKilled() override;

private:
    Task<> Refresh();
    Task<> ShowFill(int remaining);
    void RemindingTimeChangeHandler(const Events::TimeChangeEventArgs& args);
    void PiggyBankStateChangedHandler();
    void PiggyBankCurrencyChangedHandler();
    void ApplyLook(bool gray, bool green);
};

} // namespace marnavo
