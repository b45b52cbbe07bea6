#pragma once

#include "platform/IAdsService.h"

#include <set>

namespace marnavo {

// An ad network whose videos load and end when it is told so.
class RecordingAds final : public IAdsService {
public:
    explicit RecordingAds(std::string name) : name(std::move(name)) {}

    OrderedMap<AdZone, std::string> allAdZoneKeys() const override;
    std::string Source() const override { return name; }
    void Initialize() override;
    void RequestForRewardVideoAd(AdZone zone) override;
    bool IsRewardVideoAvailable(AdZone zone) override;
    void ShowRewardVideo(FinishHandler finished, AdZone zone) override;
    bool IsNativeBannerAdAvailable() override;
    void RequestForNativeBannerAd(Object& host) override;
    void ShowForNativeBannerAd(Object& target, bool isIcon) override;

    void LoadVideo(AdZone zone);
    bool playing() const { return static_cast<bool>(finishHandler); }
    void FinishVideo(bool completed);

    // Every call then throws.
    bool broken = false;
    bool initialized = false;
    bool bannerRequested = false;
    int bannersShown = 0;
    std::vector<AdZone> requests;

private:
    void ThrowIfBroken() const;

    std::string name;
    std::set<AdZone> loaded;
    FinishHandler finishHandler;
};

} // namespace marnavo
