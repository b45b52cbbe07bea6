/*
 * Loads and shows rewarded videos and one native banner through the Tapsell network. Each video
 * zone moves from requested, to loaded with a response id, to shown, and a show at once requests
 * the next video. The banner's pictures are stored as soon as its ad has loaded, and BannerLoaded
 * is raised only if there is at least one. The network's answers carry its own zone ids, which the
 * handlers match against the configured keys. Nothing is loaded or shown in the desktop editor.
 */
#include "shop/ads/TapsellMidationService.h"

#include "base/Format.h"
#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Graphic.h"

namespace marnavo {
namespace {

// The name travels with VideoClosed. A failed end, like a value outside the enumeration, comes out
// as "Unknown".
const char* StateName(VideoEnd end) {
    switch (end) {
    case VideoEnd::completed: return "Completed";
    case VideoEnd::skipped: return "Skipped";
    case VideoEnd::failed: break;
    }
    return "Unknown";
}

} // namespace

OrderedMap<AdZone, std::string> TapsellMidationService::allAdZoneKeys() const {
    const AppConfig& config = AppController::appConfig();
    return {{AdZone::rewardedVideoAdDeafult, config.adId("tapsell_rewarded")},
            {AdZone::timeSkipVideoAd, config.adId("tapsell_time_skip")}};
}

// A non-empty id means that a video is loaded for the zone. The reference lets callers set and
// clear the id in place.
std::string& TapsellMidationService::ResponseIdOf(AdZone zone) {
    return zone == AdZone::rewardedVideoAdDeafult ? _defaultVideoResponseId : _timeSkipVideoResponseId;
}

void TapsellMidationService::Subscribe() {
    // Subscribe runs before each load, so the answer finds its handlers, and AddIfAbsent keeps
    // repeated calls from doubling them.
    network.Loaded.AddIfAbsent(this, &TapsellMidationService::OnLoaded);
    network.LoadFailed.AddIfAbsent(this, &TapsellMidationService::OnLoadFailed);
    network.NativeLoaded.AddIfAbsent(this, &TapsellMidationService::OnNativeLoaded);
}

void TapsellMidationService::RequestForRewardVideoAd(AdZone zone) {
    // A zone that already holds a video is left alone, so AdsManager can ask for all zones
    // repeatedly.
    if (isDesktopEditor || !ResponseIdOf(zone).empty())
        return;
    Subscribe();
    requested.insert(zone);
    network.Load(allAdZoneKeys().at(zone));
}

void TapsellMidationService::OnLoaded(const std::string& zoneId) {
    for (const auto& [zone, key] : allAdZoneKeys()) {
        // erase() gives 0 for a zone that was not waiting, so a repeated or unrequested answer is
        // ignored. If both zones had the same key, one answer would fill each zone that was
        // waiting.
        if (key != zoneId || !requested.erase(zone))
            continue;
        // The counter is shared with the native banner, so no two ids are alike: the third answer,
        // for zone "abc", becomes "abc-3". It is set before the event, so listeners find the video
        // available.
        ResponseIdOf(zone) = Format("{0}-{1}", zoneId, ++responses);
        VideoLoaded.Raise(this);
    }
}

void TapsellMidationService::OnLoadFailed(const std::string& zoneId, const std::string& message) {
    // Videos and banners fail through the same event, so the banner's zone is separated first.
    if (zoneId == nativeBannerAdZoneID) {
        Ulvlogger::LogWarning("[TapsellMediation] native request failed: " + message);
        _creativeReady = false;
        return;
    }
    // A failed zone stops waiting: a load answer for it is ignored until it is requested again.
    // Nothing is retried here.
    for (const auto& [zone, key] : allAdZoneKeys())
        if (key == zoneId)
            requested.erase(zone);
    Ulvlogger::LogWarning("[TapsellMediation] reward request failed: " + message);
}

void TapsellMidationService::ShowRewardVideo(FinishHandler finished, AdZone zone) {
    if (isDesktopEditor || ResponseIdOf(zone).empty())
        return;
    network.Show(allAdZoneKeys().at(zone),
                 {.closed =
                      [self = Ref(this), finished = std::move(finished)](VideoEnd state) {
                          // Only a completed video gives true; a skipped one gives false. The
                          // caller is told even if this service is gone, and before the
                          // VideoClosed listeners are.
                          finished(state == VideoEnd::completed);
                          if (self)
                              self->VideoClosed.Raise(StateName(state));
                      },
                  .failed =
                      [](const std::string& message) {
                          Ulvlogger::LogWarning("[TapsellMediation] reward show failed: " + message);
                      }});
    // The id must be cleared before the next request, which would otherwise return at once because
    // the zone still looks loaded.
    ResponseIdOf(zone).clear();
    RequestForRewardVideoAd(zone);
}

bool TapsellMidationService::IsNativeBannerAdAvailable() {
    return _creativeReady && (!_iconSprite.empty() || !_bannerSprite.empty());
}

void TapsellMidationService::RequestForNativeBannerAd(Object&) {
    if (isDesktopEditor)
        return;
    // The former banner is forgotten entirely, so none is available until the new one has been
    // preloaded.
    _iconSprite.clear();
    _bannerSprite.clear();
    _creativeReady = false;
    _carrierButton = nullptr;
    nativeBannerState = NativeBannerAdState::NotReady;
    _responseIdNativeBannerAd.clear();
    // The zone id is set before loading, because the load and failure handlers recognize the
    // banner by it.
    nativeBannerAdZoneID = AppController::appConfig().adId("tapsell_native");
    Subscribe();
    network.LoadNative(nativeBannerAdZoneID);
}

void TapsellMidationService::OnNativeLoaded(const std::string& zoneId) {
    if (zoneId != nativeBannerAdZoneID)
        return;
    _responseIdNativeBannerAd = Format("{0}-{1}", zoneId, ++responses);
    PreloadCreative();
}

// The network's pictures are taken once, when its ad has made its impression.
void TapsellMidationService::PreloadCreative() {
    const NativeCreative* creative = network.native(nativeBannerAdZoneID);
    if (!creative) {
        Ulvlogger::LogWarning("[TapsellMediation] native preload show failed: no creative");
        _creativeReady = false;
        return;
    }
    network.RecordImpression(nativeBannerAdZoneID);
    _iconSprite = creative->icon;
    _bannerSprite = creative->banner;
    // A click can come after the service has gone, so the handler tests its reference first.
    _carrierButton = [self = Ref(this)] {
        if (self)
            self->network.RecordClick(self->nativeBannerAdZoneID);
    };
    // Either picture is enough: an ad with an icon and no banner still counts as ready.
    _creativeReady = !_iconSprite.empty() || !_bannerSprite.empty();
    nativeBannerState = _creativeReady ? NativeBannerAdState::Ready : NativeBannerAdState::NotReady;
    if (!_creativeReady) {
        Ulvlogger::LogWarning("[TapsellMediation] native preload produced neither icon nor banner.");
        return;
    }
    // The event comes last, so a listener that shows the banner at once finds the pictures and the
    // ready flag in place.
    BannerLoaded.Raise();
}

void TapsellMidationService::ShowForNativeBannerAd(Node& target, bool isIcon) {
    if (!IsNativeBannerAdAvailable())
        return;
    // An icon request falls back to the banner picture, but a banner request never falls back to
    // the icon: with only an icon loaded, it returns below and leaves the target as it was.
    const std::string& picture = isIcon && !_iconSprite.empty() ? _iconSprite : _bannerSprite;
    if (picture.empty())
        return;
    NativeAdTarget::PutPicture(target, picture);
    const auto graphic = target.Get<Graphic>();
    if (isIcon) {
        // Without this the icon could catch touches meant for what lies around or beneath it.
        if (graphic)
            graphic->takesTouches = false;
        return;
    }
    if (graphic)
        graphic->takesTouches = true;
    if (target.Get<Button>())
        NativeAdTarget::OnClick(target, [click = _carrierButton] {
            if (click)
                click();
        });
}

} // namespace marnavo
