/*
 * Times the banner customers: it asks AdsManager for a native banner, and when one is reported
 * ready it can start a countdown on the time manager's second pulse. When the countdown ends with
 * a banner still held, it raises GenerateNewCustomer. The settings come from script formulas and
 * must be read before the first request, because the ready handler uses them. The server is asked
 * how many rewards remain and is told of each one under the same type name.
 */
#include "shop/ads/BannerAdController.h"

#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "core/Toolbox.h"
#include "core/analytics/Analytics.h"
#include "core/time/TimeManager.h"
#include "core/time/TimeManagerCore.h"
#include "net/NetworkManager.h"
#include "rules/ScriptEngine.h"
#include "shop/ads/AdsManager.h"

namespace marnavo {
namespace {

// Whichever network served it.
constexpr char bannerType[] = "banner_screen_tapsell";

} // namespace

Task<> BannerAdController::OnLoaderKilled() {
    reward = GetRewardFromScript();
    delayButton = GetAdsOrderButtonDelayFromScript();
    startLevelShow = GetStartLevelFromScript();
    adsBannerEnabled = GetAdsBannerEnabledFromScript();
    // The first customer comes soon after the first banner.
    delayCustomer = 5;
    // The ready event reads adsBannerEnabled and delayCustomer, so the request comes after both
    // are set.
    RequestNativeBanner();
    Ulvlogger::Log(Format("BannerAdController: Initialized. reward={0}, ", reward) +
                   Format("delayCustomer={0} (next will be {1}), ", delayCustomer, GetAdsOrderDelayFromScript()) +
                   Format("delayButton={0}, startLevelShow={1}, ", delayButton, startLevelShow) +
                   Format("adsBannerEnabled={0}", adsBannerEnabled));
    return {};
}

int BannerAdController::Formula(const char* name) const {
    return _scriptEngine()->EvaluateFormula(name).AsInt();
}

void BannerAdController::RequestNativeBanner() {
    // Forgetting the old banner first makes IsNativeAvailable false until the new one is ready.
    IsNativeAvailableValue.reset();
    const auto ads = AdsManager::instance();
    if (!ads)
        return;
    // The handler is in place before the request goes out, so the answer cannot be missed. This
    // method runs for each new banner, and AddIfAbsent keeps one handler however often that is.
    ads->OnNativeBannerAvailable.AddIfAbsent(this, &BannerAdController::OnRequestNativeBannerAds);
    ads->RequestNativeBannerAds();
}

void BannerAdController::ShowNativeBanner(Node& target, bool isIcon) {
    if (IsNativeAvailableValue)
        AdsManager::instance()->ShowNativeBannerAds(target, isIcon);
}

void BannerAdController::OnRequestNativeBannerAds(const std::string& sender) {
    Ulvlogger::Log("AdsOrderController: Request for native bannerAds");
    // The countdown starts before the sender is examined; whether there is a banner is tested when
    // it ends. With another setting the banner is still stored and announced, but no customer is
    // timed here.
    if (adsBannerEnabled == 1)
        SetTimeNextCustomerDelay();
    if (sender.empty()) {
        IsNativeAvailableValue.reset();
        Ulvlogger::Log("Request for native bannerAds failed");
        return;
    }
    // The value is stored before the event, so that listeners already find IsNativeAvailable true.
    IsNativeAvailableValue = sender;
    BannerAdAvailable.Raise();
}

void BannerAdController::SetTimeNextCustomerDelay() {
    // At 1000 with a delay of 5, the customer is due at 1005. Calling again during a countdown
    // moves the time without adding a second handler.
    nextCustomerTime = TimeManagerCore::UtcNowTimestamp() + delayCustomer;
    Ulvlogger::LogFormat("AdsOrderController: Will create customer banner ads at {0} ({1} from now)", nextCustomerTime,
                         delayCustomer);
    _timeManager()->SecondPulse.AddIfAbsent(this, &BannerAdController::TimeManager_ChangeHandler);
}

void BannerAdController::TimeManager_ChangeHandler(const Events::TimeChangeEventArgs& args) {
    // For a customer due at 1005, the pulse at 1004 leaves 1 and waits, and the pulse at 1005
    // leaves 0 and goes on. A late pulse goes on as well.
    if (nextCustomerTime - args.utcNow > 0)
        return;
    // Each countdown fires once; without this, every later pulse would bring another customer.
    _timeManager()->SecondPulse.Remove(this, &BannerAdController::TimeManager_ChangeHandler);
    // The short first delay gives way to the script's value here, even when no banner is held and
    // no customer comes.
    delayCustomer = GetAdsOrderDelayFromScript();
    if (!IsNativeAvailableValue)
        return;
    Ulvlogger::Log("AdsOrderController: Generating New Customer");
    GenerateNewCustomer.Raise();
    Analytics::LogEvent("AdOrderBannerCustomerGenerated");
}

Task<int> BannerAdController::CheckLimitAds() {
    const NetworkResult result = co_await NetworkManager::SendAPIRequestAsync(
        {.url = AppController::baseURL() + AppConfig::DEF_REWARDED_AD_REMAINING_COUNT,
         .content = Toolbox::ConvertDicToKeyValueString({{"type", bannerType}})});
    Ulvlogger::Log("AdsOrderController: get limit banner Ads from server: " + result.data);
    const auto count = ParseInt(result.data);
    // The exception reaches whoever awaits the task. There is no fallback to zero here, unlike in
    // GiftIndicator::CheckLimitAds.
    if (!count)
        throw std::invalid_argument("not a count of banners: " + result.data);
    co_return *count;
}

void BannerAdController::SendRewardToServer() {
    _networkManager()->AddEvent("OnRewardedAdViewed", {{"type", bannerType}});
}

} // namespace marnavo
