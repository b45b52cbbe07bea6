#pragma once

#include "core/LoadingStateHandler.h"
#include "core/events/Events.h"

namespace marnavo {

// The customers who pay for a look at a native advertisement. It keeps one banner loaded, and calls for the next
// such customer a while after the banner is ready or the last one was served.
class BannerAdController : public LoadingStateHandler, private Singleton<BannerAdController> {
public:
    static inline Event<> GenerateNewCustomer;
    static inline Event<> BannerAdAvailable;

    // Coins for a served customer.
    int reward = 10;
    // Seconds until the next customer.
    int delayCustomer = 10;
    // Seconds until the reward can be taken.
    int delayButton = 10;
    int startLevelShow = 5;
    // 1 lets a newly loaded banner start the wait for a customer.
    int adsBannerEnabled = 1;
    int nextCustomerTime = 0;

    static Ref<BannerAdController> Instance() { return instance(); }

    bool IsNativeAvailable() const { return IsNativeAvailableValue.has_value(); }
    void ShowNativeBanner(Node& target, bool isIcon);
    void RequestNativeBanner();
    void SetTimeNextCustomerDelay();
    // How many served customers the server still pays for today. Fails on an answer that is not a number.
    Task<int> CheckLimitAds();
    void SendRewardToServer();

protected:
    Task<> OnLoaderKilled() override;

private:
    friend class Singleton<BannerAdController>;

    void OnRequestNativeBannerAds(const std::string& sender);
    void TimeManager_ChangeHandler(const Events::TimeChangeEventArgs& args);
    int Formula(const char* name) const;
    int GetRewardFromScript() const { return Formula("ads_order_reward"); }
    int GetAdsOrderButtonDelayFromScript() const { return Formula("ads_order_reward_button_delay"); }
    int GetStartLevelFromScript() const { return Formula("ads_order_start_level"); }
    int GetAdsBannerEnabledFromScript() const { return Formula("switch_ads_banner"); }
    int GetAdsOrderDelayFromScript() const { return Formula("ads_order_delay"); }

    // The sender of the last banner-ready event; none while no banner is loaded.
    std::optional<std::string> IsNativeAvailableValue;
};

} // namespace marnavo
