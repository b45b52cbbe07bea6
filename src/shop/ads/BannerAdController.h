#pragma once

#include "core/QovrelObject.h"

namespace marnavo {

// The customers who pay for a look at a native advertisement. No network supplies one, so it never calls for such a
// customer by itself.
class BannerAdController : public QovrelObject, private Singleton<BannerAdController> {
public:
    static inline Event<> GenerateNewCustomer;
    static inline Event<> BannerAdAvailable;

    int startLevelShow = std::numeric_limits<int>::max();
    int reward = 0;
    // Seconds until the reward can be taken.
    int delayButton = 0;

    static Ref<BannerAdController> Instance() { return instance(); }

    bool IsNativeAvailable() const { return false; }
    void ShowNativeBanner(Node& /*view*/, bool /*isIcon*/) {}
    void RequestNativeBanner() {}
    void SetTimeNextCustomerDelay() {}
    // How many such customers the player may still get.
    Task<int> CheckLimitAds() { co_return reward > 0 ? 1 : 0; }
    void SendRewardToServer();

private:
    friend class Singleton<BannerAdController>;
};

} // namespace marnavo
