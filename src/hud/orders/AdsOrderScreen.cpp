#include "hud/orders/AdsOrderScreen.h"

#include "core/analytics/Analytics.h"
#include "core/time/TimeManager.h"
#include "core/time/TimeManagerCore.h"
#include "engine/widgets/Button.h"
#include "hud/orders/CustomerVisit.h"
#include "map/walkers/Character.h"
#include "model/Player.h"
#include "shop/ads/BannerAdController.h"
#include "ui/flying/GUIAnimator.h"
#include "ui/localization/Localization.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {

void AdsOrderScreen::OnCreated() {
    MapElementScreen::OnCreated();
    IsDismissableByBackButton = false;
    RewardButton->Clicked.Add(this, &AdsOrderScreen::GetReward);
}

void AdsOrderScreen::Open(const ScreenArgs* args) {
    MapElementScreen::Open(args);
    ChangeStateButtonReward(false);
    SetTimeButtonDelay();
    Analytics::LogEvent("AdOrderBannerScreenOpened");
}

void AdsOrderScreen::Set(const ScreenArgs* args) {
    MapElementScreen::Set(args);
    BannerAdController& ads = *BannerAdController::Instance();
    // Without an advertisement its box would stand empty.
    const bool banner = ads.IsNativeAvailable();
    adsButton->node().SetActive(banner);
    if (banner)
        ads.ShowNativeBanner(adsButton->node(), false);

    character = owner.As<CustomerCharacter>();
    if (!character)
        return;
    GreetCustomer(*character);
    character->isAdsOrder = false;
    moneyText->SetText(false, Localization::GetNumbers(ads.reward));
}

void AdsOrderScreen::SetTimeButtonDelay() {
    timeDelayButton = TimeManagerCore::UtcNowTimestamp() + BannerAdController::Instance()->delayButton;
    _timeManager()->SecondPulse.Add(this, &AdsOrderScreen::TimeManager_SecondPulse);
}

void AdsOrderScreen::TimeManager_SecondPulse(const Events::TimeChangeEventArgs& args) {
    if (args.utcNow < timeDelayButton)
        return;
    _timeManager()->SecondPulse.RemoveAll(this);
    ChangeStateButtonReward(character != nullptr);
}

void AdsOrderScreen::ChangeStateButtonReward(bool ready) {
    RewardButton->SetInteractable(ready);
    rewardButtonChildrenEnable->SetActive(ready);
    rewardButtonChildrenDisable->SetActive(!ready);
}

void AdsOrderScreen::GetReward() {
    // The screen slides out with its buttons live.
    RewardButton->SetInteractable(false);

    BannerAdController& ads = *BannerAdController::Instance();
    _player()->AddMoney(ads.reward, Player::Reason::RewardCollect, "adsOrderReward");
    GUIAnimator::Achieve(ResourceType::money, ads.reward, moneyZone->position(), 1.5s, 0s, false);
    ads.SendRewardToServer();
    ads.SetTimeNextCustomerDelay();
    ThankCustomer(*character);
    ads.RequestNativeBanner();
    Close();
    Analytics::LogEvent("AdOrderBannerRewardCollected");
}

} // namespace marnavo
