#pragma once

#include "shop/ads/AdProviders.h"

namespace marnavo {

// The mediation network: videos of both zones, and the native banner of the ad customers. A video's response id is
// dropped as soon as its show starts, and the next one is asked for at once.
class TapsellMidationService final : public NetworkAdsService {
public:
    enum class NativeBannerAdState { Ready, NotReady };

    using NetworkAdsService::NetworkAdsService;

    NativeBannerAdState nativeBannerState = NativeBannerAdState::NotReady;

    OrderedMap<AdZone, std::string> allAdZoneKeys() const override;
    std::string Source() const override { return "TapsellMidationService"; }
    void Initialize() override {}
    void RequestForRewardVideoAd(AdZone zone) override;
    bool IsRewardVideoAvailable(AdZone zone) override { return !ResponseIdOf(zone).empty(); }
    void ShowRewardVideo(FinishHandler finished, AdZone zone) override;
    bool IsNativeBannerAdAvailable() override;
    void RequestForNativeBannerAd(Object& host) override;
    void ShowForNativeBannerAd(Node& target, bool isIcon) override;

private:
    std::string& ResponseIdOf(AdZone zone);
    void Subscribe();
    void OnLoaded(const std::string& zoneId);
    void OnLoadFailed(const std::string& zoneId, const std::string& message);
    void OnNativeLoaded(const std::string& zoneId);
    void PreloadCreative();

    std::string nativeBannerAdZoneID;
    std::string _defaultVideoResponseId;
    std::string _timeSkipVideoResponseId;
    std::string _responseIdNativeBannerAd;
    std::string _iconSprite;
    std::string _bannerSprite;
    bool _creativeReady = false;
    // What a click on a shown banner passes on to the network.
    std::function<void()> _carrierButton;
    std::set<AdZone> requested;
    int responses = 0;
};

} // namespace marnavo
