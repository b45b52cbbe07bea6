#pragma once

#include "base/EnumNames.h"
#include "base/Event.h"
#include "base/OrderedMap.h"

namespace marnavo {

class AdNetwork;
class Node;

// The names travel in game events and analytics.
MARNAVO_ENUM(AdZone, timeSkipVideoAd, rewardedVideoAdDeafult);

// One ad network. Its events and callbacks come on the main thread, and any of its calls may throw.
class IAdsService : public Object {
public:
    using FinishHandler = std::function<void(bool completed)>;

    // A video of some zone has loaded.
    Event<IAdsService*> VideoLoaded;
    Event<> BannerLoaded;
    // With the network's own name for how the video ended, from the networks that have one.
    Event<const std::string&> VideoClosed;

    // What the network calls each zone, the default zone first.
    virtual OrderedMap<AdZone, std::string> allAdZoneKeys() const = 0;
    virtual std::string Source() const = 0;
    virtual void Initialize() = 0;

    virtual void RequestForRewardVideoAd(AdZone zone) = 0;
    virtual bool IsRewardVideoAvailable(AdZone zone) = 0;
    // `finished` gets true when the player has earned the reward. A show that cannot start never calls it.
    virtual void ShowRewardVideo(FinishHandler finished, AdZone zone) = 0;

    virtual bool IsNativeBannerAdAvailable() = 0;
    virtual void RequestForNativeBannerAd(Object& host) = 0;
    // Puts the loaded banner's picture, or its icon, into an object of the interface.
    virtual void ShowForNativeBannerAd(Node& target, bool isIcon) = 0;

    // The library under it; null for a network that has none.
    virtual AdNetwork* adNetwork() { return nullptr; }

protected:
    // The zone whose key that is; the time-skip zone for a key of none.
    AdZone ZoneOf(const std::string& key) const;
};

} // namespace marnavo
