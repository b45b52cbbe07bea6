#pragma once

#include "core/LoadingStateHandler.h"
#include "shop/ads/IAdsService.h"

namespace marnavo {

// The way to rewarded videos and banners, over the networks that the rules script names and the device has.
// It pays no reward: that is the caller's, when its callback gets true.
class AdsManager : public LoadingStateHandler, public Singleton<AdsManager> {
public:
    using AdZone = marnavo::AdZone;

    Event<IAdsService*> OnRewardVideoBecomeAvailable;
    // Carries "ready".
    Event<const std::string&> OnNativeBannerAvailable;
    Event<const std::string&> OnGetPrizeRewardVideo;
    // A network has begun a video, which whoever shows it ends.
    Event<AdNetwork&> OnVideoPlaying;

    // Whether a video may stand in for that many gems now.
    bool CanShowRewardVideoAd(int gemCount, AdZone zone);
    // The server's word. A refusal tells the player, and ends the videos for the day.
    Task<bool> CanWatchAnyMoreRewardVideosToday();
    // Tests no limit. When no network has a video, `callback` is never called.
    void ShowRewardVideo(IAdsService::FinishHandler callback, AdZone zone);
    // Counts one watched video against the daily limit.
    void RewardVideoAdDisplayComplete();

    // Time-skip videos count against no limit. They are off until the server has said when the next one is due.

    Task<> SetNextTimeSkipVideoAdsTime();
    bool CanShowTimeSkipVideoAds() const;
    void disableNextTimeSkipVideoAdsTime() { isNextTimeSkipVideoAdsTimeDisable = true; }
    bool getIsNextTimeSkipVideoAdsTimeDisable();
    int getNextTimeSkipVideoAdsTime() const { return nextTimeSkipVideoAdsTime; }

    void RequestNativeBannerAds();
    void ShowNativeBannerAds(Node& target, bool isIcon);
    // Null before the networks are chosen.
    IAdsService* provider(const std::string& source) const;

protected:
    Task<> OnLoaderKilled() override;

private:
    void LoadRewardVideoAdProviders();
    void InitializeRewardVideoAdsServices();
    void RequestForRewardVideoAds();
    // When there is none, it asks the networks to load some.
    bool IsARewardVideoAvailable(AdZone zone);

    void RewardVideoBecameAvailable(IAdsService* provider) { OnRewardVideoBecomeAvailable.Raise(provider); }
    void NativeBannerBecameAvailable() { OnNativeBannerAvailable.Raise("ready"); }
    void VideoBegan(AdNetwork& network) { OnVideoPlaying.Raise(network); }
    void GetPrizeRewardVideo(const std::string& state) { OnGetPrizeRewardVideo.Raise(state); }

    bool RewardVideoAdDailyLimitPassed();
    bool NowIsADifferentDateFromTheLastDayWithARewardVideoImpression() const;
    void StopShowingRewardVideosForToday();
    void LoadRewardVideoAdData();
    void SaveRewardVideoAdsData() const;

    // In the order of their priority.
    std::vector<std::unique_ptr<IAdsService>> adProviders;
    int rewardVideoDailyLimit = 0;
    int numberOfRewardVideosDisplayedToday = 0;
    // By the device's calendar, and empty while no day is counted.
    std::string lastDateWithARewardVideoAdImpresssion;
    int nextTimeSkipVideoAdsTime = 0;
    bool isNextTimeSkipVideoAdsTimeDisable = true;
};

} // namespace marnavo
