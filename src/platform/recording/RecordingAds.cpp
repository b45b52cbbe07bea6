#include "platform/recording/RecordingAds.h"

#include <stdexcept>
#include <utility>

namespace marnavo {

OrderedMap<AdZone, std::string> RecordingAds::allAdZoneKeys() const {
    return {{AdZone::rewardedVideoAdDeafult, "default"}, {AdZone::timeSkipVideoAd, "time-skip"}};
}

void RecordingAds::Initialize() {
    ThrowIfBroken();
    initialized = true;
}

void RecordingAds::RequestForRewardVideoAd(AdZone zone) {
    ThrowIfBroken();
    requests.push_back(zone);
}

bool RecordingAds::IsRewardVideoAvailable(AdZone zone) {
    ThrowIfBroken();
    return loaded.contains(zone);
}

void RecordingAds::ShowRewardVideo(FinishHandler finished, AdZone zone) {
    ThrowIfBroken();
    loaded.erase(zone);
    finishHandler = std::move(finished);
}

bool RecordingAds::IsNativeBannerAdAvailable() {
    ThrowIfBroken();
    return bannerRequested;
}

void RecordingAds::RequestForNativeBannerAd(Object&) {
    ThrowIfBroken();
    bannerRequested = true;
    BannerLoaded.Raise();
}

void RecordingAds::ShowForNativeBannerAd(Object&, bool) {
    ThrowIfBroken();
    ++bannersShown;
}

void RecordingAds::LoadVideo(AdZone zone) {
    loaded.insert(zone);
    VideoLoaded.Raise(this);
}

void RecordingAds::FinishVideo(bool completed) {
    std::exchange(finishHandler, {})(completed);
}

void RecordingAds::ThrowIfBroken() const {
    if (broken)
        throw std::runtime_error(name + " is out of order");
}

} // namespace marnavo
