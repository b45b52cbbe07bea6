#pragma once

#include "base/EnumNames.h"
#include "base/Event.h"
#include "base/OrderedMap.h"

namespace marnavo {

// The names travel in game events and analytics.
MARNAVO_ENUM(AdZone, timeSkipVideoAd, rewardedVideoAdDeafult);

// One ad network. Its events and callbacks come on the main thread, and any of its calls may throw.
class IAdsService {
public:
    using FinishHandler = std::function<void(bool completed)>;

    // A video of some zone has loaded.
    Event<IAdsService*> VideoLoaded;
    Event<> BannerLoaded;
    // With the network's own name for how the video ended, from the networks that have one.
    Event<const std::string&> VideoClosed;

    virtual ~IAdsService() = default;

    // What the network calls each zone, the default zone first.
    virtual OrderedMap<AdZone, std::string> allAdZoneKeys() const = 0;
    virtual std::string Source() const = 0;
    virtual void Initialize() = 0;

    virtual void RequestForRewardVideoAd(AdZone zone) = 0;
    virtual bool IsRewardVideoAvailable(AdZone zone) = 0;
    // `finished` gets true when the player has earned the reward.
    virtual void ShowRewardVideo(FinishHandler finished, AdZone zone) = 0;

    virtual bool IsNativeBannerAdAvailable() = 0;
    virtual void RequestForNativeBannerAd(Object& host) = 0;
    // Puts the loaded banner's picture, or its icon, into an object of the interface.
    virtual void ShowForNativeBannerAd(Object& target, bool isIcon) = 0;
};

} // namespace marnavo
