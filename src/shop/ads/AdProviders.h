#pragma once

#include "base/Task.h"
#include "platform/AdNetwork.h"
#include "shop/ads/IAdsService.h"

namespace marnavo {

// The native ad's picture in a target of the interface, and the click of a banner. A button keeps one such click
// listener, however often a banner is shown in it.
class NativeAdTarget {
public:
    static void PutPicture(Node& target, const std::string& sprite);
    // Replaces what a click on the target's button did before.
    static void OnClick(Node& target, std::function<void()> click);
};

// The providers share one rule: the desktop editor, where the phone networks do nothing, is not where this game runs.
inline constexpr bool isDesktopEditor = false;

// A provider over one library of the device.
class NetworkAdsService : public IAdsService {
public:
    explicit NetworkAdsService(AdNetwork& network) : network(network) {}

    AdNetwork* adNetwork() final { return &network; }

protected:
    AdNetwork& network;
};

// A provider whose network serves videos and no native banner.
class VideoAdsService : public NetworkAdsService {
public:
    using NetworkAdsService::NetworkAdsService;

    bool IsNativeBannerAdAvailable() final { return false; }
    void RequestForNativeBannerAd(Object&) final {}
    void ShowForNativeBannerAd(Node&, bool) final {}
};

class AdiveryAdsService final : public NetworkAdsService {
public:
    enum class NativeAdstate { None, Ready, NotReady };

    using NetworkAdsService::NetworkAdsService;

    std::string nativePlacement;
    NativeAdstate nativeAdstate = NativeAdstate::NotReady;

    OrderedMap<AdZone, std::string> allAdZoneKeys() const override;
    std::string Source() const override { return "AdiveryAdsService"; }
    void Initialize() override;
    void RequestForRewardVideoAd(AdZone zone) override;
    bool IsRewardVideoAvailable(AdZone zone) override;
    void ShowRewardVideo(FinishHandler finished, AdZone zone) override;
    bool IsNativeBannerAdAvailable() override;
    void RequestForNativeBannerAd(Object& host) override;
    void ShowForNativeBannerAd(Node& target, bool isIcon) override;

private:
    void OnRewardedAdLoaded(const std::string& placement);
    void OnRewardedAdClosed(const std::string& placement, bool isRewarded);
    void OnError(const std::string& placement, const std::string& reason);
    void OnNativeAdLoaded(const std::string& placement);

    FinishHandler OnRewardedClosedShowVideoAction;
    bool nativeRequested = false;
};

class GoogleAdMobAdsService final : public VideoAdsService {
public:
    using VideoAdsService::VideoAdsService;

    OrderedMap<AdZone, std::string> allAdZoneKeys() const override;
    std::string Source() const override { return "AdMobAdsService"; }
    void Initialize() override;
    void RequestForRewardVideoAd(AdZone zone) override { Request(zone, true); }
    bool IsRewardVideoAvailable(AdZone zone) override;
    void ShowRewardVideo(FinishHandler finished, AdZone zone) override;

private:
    void Request(AdZone zone, bool force);
    void OnLoaded(const std::string& unit);
    void OnLoadFailed(const std::string& unit, const std::string& message);
    bool CanShowAd(AdZone zone) const;
    Task<> Show(FinishHandler finished, AdZone zone);
    Task<> CloseHandling();
    void Refresh();

    // Which zones hold a loaded ad.
    bool rewardedAd = false;
    bool timeSkipRewardedAd = false;
    std::optional<TaskSource<bool>> adTcs;
    bool adMobInitialized = false;
};

class EngineAdsService final : public VideoAdsService {
public:
    using VideoAdsService::VideoAdsService;

    OrderedMap<AdZone, std::string> allAdZoneKeys() const override;
    std::string Source() const override { return "EngineAdsService"; }
    void Initialize() override;
    void RequestForRewardVideoAd(AdZone zone) override;
    bool IsRewardVideoAvailable(AdZone zone) override;
    void ShowRewardVideo(FinishHandler finished, AdZone zone) override;

private:
    void OnLoaded(const std::string& placement);
    void OnLoadFailed(const std::string& placement, const std::string& message);
    void OnShowFailure(AdZone zone, const std::string& message);
    void OnShowComplete(AdZone zone, VideoEnd state);
    bool& StateOf(AdZone zone) {
        return zone == AdZone::rewardedVideoAdDeafult ? defaultRewardVideoState : timeSkipVideoState;
    }

    FinishHandler rewardCallBack;
    bool defaultRewardVideoState = false;
    bool timeSkipVideoState = false;
    bool hasInitialized = false;
};

// A network that the game no longer carries: it never has a video.
class VungleAdsService final : public IAdsService {
public:
    OrderedMap<AdZone, std::string> allAdZoneKeys() const override;
    std::string Source() const override { return "VungleAdsService"; }
    void Initialize() override {}
    void RequestForRewardVideoAd(AdZone) override {}
    bool IsRewardVideoAvailable(AdZone) override { return false; }
    void ShowRewardVideo(FinishHandler, AdZone) override {}
    bool IsNativeBannerAdAvailable() override { return false; }
    void RequestForNativeBannerAd(Object&) override {}
    void ShowForNativeBannerAd(Node&, bool) override {}
};

} // namespace marnavo
