#pragma once

#include "core/events/Events.h"
#include "hud/MapElementScreen.h"

namespace marnavo {

class Button;
class CustomerCharacter;
class TextLocalization;

// A customer's advertisement, and after a short wait the pay for having looked at it.
class AdsOrderScreen : public MapElementScreen {
public:
    // Holds the advertisement.
    Ref<Button> adsButton;
    Ref<Button> RewardButton;
    // The reward button's looks during the wait and after it.
    Ref<Node> rewardButtonChildrenDisable;
    Ref<Node> rewardButtonChildrenEnable;
    Ref<TextLocalization> moneyText;
    Ref<Node> moneyZone;

    void Open(const ScreenArgs* args) override;
    void Set(const ScreenArgs* args) override;

protected:
    void OnCreated() override;

private:
    void SetTimeButtonDelay();
    void TimeManager_SecondPulse(const Events::TimeChangeEventArgs& args);
    void ChangeStateButtonReward(bool ready);
    void GetReward();

    Ref<CustomerCharacter> character;
    // When the wait ends, in Unix seconds.
    int timeDelayButton = 0;
};

} // namespace marnavo
