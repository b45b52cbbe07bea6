/*
 * Adapts the device's ad libraries to the one interface the game uses for reward videos and native
 * banners. Each provider maps an AdZone to its network's key, asks the network to load it, learns
 * of the result through the network's events, and turns the end of a video into one yes or no for
 * the FinishHandler. Initialize comes first: it configures the network, and the AdMob and Engine
 * providers ignore requests and shows until it has succeeded. Callbacks handed to a network hold a
 * Ref to the provider and check it, since they can run after the provider is gone.
 */
#include "shop/ads/AdProviders.h"

#include "base/Format.h"
#include "base/Loom.h"
#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "core/resources/ResourceManager.h"
#include "engine/render/WorldSprite.h"
#include "engine/scene/Component.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"

namespace marnavo {
namespace {

std::string Id(const char* name) {
    return AppController::appConfig().adId(name);
}

// The one click listener of a button that shows a native banner.
class NativeAdClick : public Component {
public:
    // Read at the moment of the click, so OnClick can swap the action without touching the
    // subscription.
    std::function<void()> click;

protected:
    void OnCreated() override {
        if (const auto button = node().Get<Button>())
            button->Clicked.Add(this, &NativeAdClick::Clicked);
    }

private:
    void Clicked() {
        if (click)
            click();
    }
};

} // namespace

AdZone IAdsService::ZoneOf(const std::string& key) const {
    // The reverse of allAdZoneKeys. A key that no zone has also gives timeSkipVideoAd, so that
    // result alone does not prove a match.
    for (const auto& [zone, zoneKey] : allAdZoneKeys())
        if (zoneKey == key)
            return zone;
    return AdZone::timeSkipVideoAd;
}

// A target in the interface has an image, one over the map a sprite.
void NativeAdTarget::PutPicture(Node& target, const std::string& sprite) {
    // The image wins when a target has both. A target with neither throws, so a caller that
    // records an impression must do so after this call.
    if (const auto image = target.Get<Image>())
        image->SetSprite(ResourceManager::GetSprite(sprite));
    else if (const auto picture = target.Get<WorldSprite>())
        picture->sprite = ResourceManager::GetSprite(sprite);
    else
        throw std::invalid_argument(target.name + " does not have a Image component");
}

void NativeAdTarget::OnClick(Node& target, std::function<void()> click) {
    // NativeAdClick looks for the button only in its OnCreated, so the button has to be there
    // before the component is added. On a second banner GetOrAdd finds the same component, and one
    // tap still counts as one click.
    if (!target.Get<Button>())
        throw std::invalid_argument(target.name + " has no button for the banner's click");
    target.GetOrAdd<NativeAdClick>().click = std::move(click);
}

// Adivery

OrderedMap<AdZone, std::string> AdiveryAdsService::allAdZoneKeys() const {
    return {{AdZone::rewardedVideoAdDeafult, Id("adivery_rewarded")},
            {AdZone::timeSkipVideoAd, Id("adivery_time_skip")}};
}

void AdiveryAdsService::Initialize() {
    if (isDesktopEditor)
        return;
    network.Configure(Id("adivery_app"));
    // The native banner methods all use this placement, so none of them can work before
    // Initialize.
    nativePlacement = Id("adivery_native");
    for (const auto& [zone, key] : allAdZoneKeys())
        network.Load(key);
    network.LoadFailed.AddIfAbsent(this, &AdiveryAdsService::OnError);
}

void AdiveryAdsService::RequestForRewardVideoAd(AdZone zone) {
    if (isDesktopEditor)
        return;
    const std::string key = allAdZoneKeys().at(zone);
    Ulvlogger::Log("Requesting for a Adivery reward video with the adzone: " + EnumName(zone) +
                   " and the key is: " + key);
    // A video that is already loaded is kept, and this request then starts no new load.
    if (!network.IsLoaded(key))
        network.Load(key);
    // Once: one load must tell of one video.
    network.Loaded.AddIfAbsent(this, &AdiveryAdsService::OnRewardedAdLoaded);
}

void AdiveryAdsService::OnRewardedAdLoaded(const std::string& placement) {
    Ulvlogger::Log("On Requesting Loaded for a Adivery reward video placement: " + placement +
                   " and adzone is: " + EnumName(ZoneOf(placement)));
    // Listeners get the provider, not the zone, and have to ask IsRewardVideoAvailable for the
    // zone they want. The load handlers of AdMob and Engine below only set their flags and do not
    // raise this event.
    VideoLoaded.Raise(this);
}

bool AdiveryAdsService::IsRewardVideoAvailable(AdZone zone) {
    const std::string key = allAdZoneKeys().at(zone);
    const bool loaded = network.IsLoaded(key);
    Ulvlogger::Log("adivery video is avaialble for " + EnumName(zone) + key +
                   " and it's loading state is: " + Format("{0}", loaded));
    return loaded;
}

void AdiveryAdsService::ShowRewardVideo(FinishHandler finished, AdZone zone) {
    if (isDesktopEditor)
        return;
    // There is room for one handler, so a new show replaces the one before.
    OnRewardedClosedShowVideoAction = std::move(finished);
    const std::string key = allAdZoneKeys().at(zone);
    const bool loaded = network.IsLoaded(key);
    Ulvlogger::Log("AdiveryAdsServices: show rewarded video with adzone:" + EnumName(zone) +
                   " and the ads loaded state is: " + Format("{0}", loaded));
    // Without a loaded video the handler is not called, so a caller that waits for an answer has
    // to ask IsRewardVideoAvailable first.
    if (!loaded)
        return;
    // The reward and the closing arrive in separate callbacks, after this method has returned, so
    // they share the flag on the heap. A video closed before its reward reports false, one closed
    // after it reports true; the VideoEnd value plays no part.
    const auto rewarded = std::make_shared<bool>(false);
    network.Show(key, {.rewarded = [rewarded] { *rewarded = true; },
                       .closed =
                           [self = Ref(this), key, rewarded](VideoEnd) {
                               if (self)
                                   self->OnRewardedAdClosed(key, *rewarded);
                           },
                       .failed =
                           [self = Ref(this), key](const std::string& reason) {
                               if (self)
                                   self->OnError(key, reason);
                           }});
}

void AdiveryAdsService::OnRewardedAdClosed(const std::string& placement, bool isRewarded) {
    Ulvlogger::Log("On Rewarded Closed for a Adivery reward video with adzone: " + placement +
                   " and it's adzone is: " + EnumName(ZoneOf(placement)));
    if (OnRewardedClosedShowVideoAction)
        OnRewardedClosedShowVideoAction(isRewarded);
}

// Serves both failed loads, through LoadFailed, and failed shows. It only logs and starts no new
// load.
void AdiveryAdsService::OnError(const std::string& placement, const std::string& reason) {
    Ulvlogger::Log("placement: " + placement + " error: " + reason +
                   " and it's adzone is: " + EnumName(ZoneOf(placement)));
}

bool AdiveryAdsService::IsNativeBannerAdAvailable() {
    // An ad that the network holds does not count until the game has asked for one.
    return nativeRequested && network.native(nativePlacement);
}

void AdiveryAdsService::RequestForNativeBannerAd(Object&) {
    if (isDesktopEditor)
        return;
    Ulvlogger::Log("Adivery Request NativeBanner");
    // The subscription and both fields are set before the load, so an answer that comes at once
    // still finds the handler, and its Ready is not overwritten by NotReady.
    network.NativeLoaded.AddIfAbsent(this, &AdiveryAdsService::OnNativeAdLoaded);
    nativeAdstate = NativeAdstate::NotReady;
    nativeRequested = true;
    network.LoadNative(nativePlacement);
}

void AdiveryAdsService::OnNativeAdLoaded(const std::string& placement) {
    // The event covers the network's other native placements too, and a load that left no creative
    // is no banner to announce.
    if (placement != nativePlacement || !network.native(placement))
        return;
    Ulvlogger::Log("Adivery NativeBanner OnLoaded");
    // Set before the event, so that a listener already sees the new state.
    nativeAdstate = NativeAdstate::Ready;
    BannerLoaded.Raise();
}

void AdiveryAdsService::ShowForNativeBannerAd(Node& target, bool isIcon) {
    const NativeCreative* creative = nativeRequested ? network.native(nativePlacement) : nullptr;
    if (!creative)
        return;
    Ulvlogger::Log("Adivery Show NativeBannerAd");
    // An icon is only a picture: it records no impression and takes no click. An ad shown as an
    // icon and as a banner therefore counts one impression.
    if (isIcon) {
        NativeAdTarget::PutPicture(target, creative->icon);
        return;
    }
    // Checked before anything changes, so a target without a button keeps its old picture and is
    // logged instead of making OnClick throw.
    if (!target.Get<Button>()) {
        Ulvlogger::LogError("AdiveryAdsService.ShowForNativeBannerAd: " + target.name + " does not have a Button");
        return;
    }
    // PutPicture throws for a target that can't show the banner, so the impression is recorded
    // only after it has succeeded.
    NativeAdTarget::PutPicture(target, creative->banner);
    network.RecordImpression(nativePlacement);
    NativeAdTarget::OnClick(target, [self = Ref(this)] {
        if (self)
            self->network.RecordClick(self->nativePlacement);
    });
}

// Google AdMob

OrderedMap<AdZone, std::string> GoogleAdMobAdsService::allAdZoneKeys() const {
    return {{AdZone::rewardedVideoAdDeafult, Id("admob_rewarded")}, {AdZone::timeSkipVideoAd, Id("admob_time_skip")}};
}

void GoogleAdMobAdsService::Initialize() {
    network.Configure("");
    network.Loaded.AddIfAbsent(this, &GoogleAdMobAdsService::OnLoaded);
    network.LoadFailed.AddIfAbsent(this, &GoogleAdMobAdsService::OnLoadFailed);
    Ulvlogger::Log("GoogleAdMobAdsService: initialize finished.");
    // Request returns early while this is false, so it has to be set before the loop. The handlers
    // are attached by then as well.
    adMobInitialized = true;
    for (const AdZone zone : EnumValues<AdZone>())
        Request(zone, true);
}

void GoogleAdMobAdsService::Request(AdZone zone, bool force) {
    // Without force, an ad held for either zone is enough to drop the request, even when the other
    // zone has none.
    if (!adMobInitialized || (!force && (rewardedAd || timeSkipRewardedAd)))
        return;
    // The load may run after Request has returned. That is why the provider is checked inside, and
    // why the exception, including the one for a zone without a key, is caught here: the caller
    // could no longer catch it.
    Loom::DispatchToMainThread([self = Ref(this), zone] {
        if (!self)
            return;
        try {
            Ulvlogger::Log("GoogleAdMobAdsService: RequestForRewardVideoAd() with adzone: " + EnumName(zone));
            self->network.Load(self->allAdZoneKeys().at(zone));
        } catch (const std::exception& error) {
            Ulvlogger::LogErrorFormat("GoogleAdMobAdsService: RequestForRewardVideoAd() exception: {0}", error.what());
        }
    });
}

// Marks the unit's zone as holding an ad. The mark stays until Show puts that ad on screen.
void GoogleAdMobAdsService::OnLoaded(const std::string& unit) {
    Ulvlogger::Log("Rewarded ad loaded.");
    (ZoneOf(unit) == AdZone::rewardedVideoAdDeafult ? rewardedAd : timeSkipRewardedAd) = true;
}

void GoogleAdMobAdsService::OnLoadFailed(const std::string&, const std::string& message) {
    Ulvlogger::Log("Rewarded ad failed to load with error: " + message);
}

bool GoogleAdMobAdsService::CanShowAd(AdZone zone) const {
    // Both have to agree: the flag drops as soon as an ad is shown, and the network's answer rules
    // out an ad that it no longer has.
    const bool held = zone == AdZone::rewardedVideoAdDeafult ? rewardedAd : timeSkipRewardedAd;
    return held && network.IsLoaded(allAdZoneKeys().at(zone));
}

bool GoogleAdMobAdsService::IsRewardVideoAvailable(AdZone zone) {
    if (!adMobInitialized)
        return false;
    const bool available = CanShowAd(zone);
    Ulvlogger::Log(std::string("GoogleAdMobAdsService: IsRewardVideoAvailable()") + Format("{0}", available) +
                   " for adzone: " + EnumName(zone));
    return available;
}

void GoogleAdMobAdsService::ShowRewardVideo(FinishHandler finished, AdZone zone) {
    if (!adMobInitialized)
        return;
    Ulvlogger::Log("GoogleAdMobAdsService: show rewarded video with adzone:" + EnumName(zone) +
                   " and the ads loaded state is: " + Format("{0}", CanShowAd(zone)));
    // As with Adivery, the handler is not called when there is nothing to show.
    if (CanShowAd(zone))
        Show(std::move(finished), zone);
}

Task<> GoogleAdMobAdsService::Show(FinishHandler finished, AdZone zone) {
    // The reward callback, adTcs and the wait at the end use copies of this source and rely on
    // their sharing one result. Whichever is set first decides: a reward at 30 seconds calls
    // finished(true) then, even if the ad is closed later, while an ad closed at 5 seconds without
    // a reward gives finished(false) at about 6.
    const TaskSource<bool> result;
    adTcs = result;
    network.Show(allAdZoneKeys().at(zone),
                 {.opened = [] { Ulvlogger::Log("Rewarded ad full screen content opened."); },
                  .rewarded =
                      [result] {
                          Ulvlogger::Log("GoogleAdMobAdsService: UserEarnedReward");
                          result.SetResult(true);
                      },
                  .closed =
                      [self = Ref(this)](VideoEnd) {
                          if (self)
                              self->CloseHandling();
                      },
                  .failed =
                      [self = Ref(this)](const std::string& message) {
                          if (!self)
                              return;
                          Ulvlogger::LogWarning("GoogleAdMobAdsService: failed to load ads " + message);
                          self->Refresh();
                      }});
    (zone == AdZone::rewardedVideoAdDeafult ? rewardedAd : timeSkipRewardedAd) = false;
    finished(co_await result.task());
}

Task<> GoogleAdMobAdsService::CloseHandling() {
    Ulvlogger::Log("GoogleAdMobAdsService: AdClosed");
    // Taken before the delay, because another Show may replace adTcs during that second, and the
    // false below would then end the new video's wait.
    const std::optional<TaskSource<bool>> pending = adTcs;
    // Leaves a reward signal that arrives just after the closing a second to set true before the
    // false.
    co_await Delay(1s);
    if (pending)
        pending->SetResult(false);
    Ulvlogger::Log("GoogleAdMobAdsService: Will request for new reward video.");
    Refresh();
}

void GoogleAdMobAdsService::Refresh() {
    // Covers every zone, not just the one that was shown. A zone whose ad is still ready keeps it;
    // after a default video with the time skip ad loaded, only the default zone is requested.
    for (const auto& [zone, key] : allAdZoneKeys())
        if (!CanShowAd(zone))
            Request(zone, true);
}

// The engine maker's network

OrderedMap<AdZone, std::string> EngineAdsService::allAdZoneKeys() const {
    return {{AdZone::rewardedVideoAdDeafult, "rewardedVideo"}, {AdZone::timeSkipVideoAd, "timeSkipRewardedVideo"}};
}

void EngineAdsService::Initialize() {
    std::string gameId;
    // The Dorvana build is tested first, so its id is used whatever the connection. With a
    // connection not named here the provider stays uninitialized, and its requests and shows do
    // nothing.
    if (AppController::isDorvanaVersion())
        gameId = Id("engine_game_dorvana");
    else if (AppController::connection() == Connection::mycountry)
        gameId = Id("engine_game_default");
    else if (AppController::connection() == Connection::middleeast)
        gameId = Id("engine_game_middleeast");
    else
        return;
    network.Loaded.AddIfAbsent(this, &EngineAdsService::OnLoaded);
    network.LoadFailed.AddIfAbsent(this, &EngineAdsService::OnLoadFailed);
    try {
        // No video is loaded here, unlike in the two providers above: the first load comes with
        // RequestForRewardVideoAd. If this throws, the provider stays switched off.
        network.Configure(gameId);
        hasInitialized = true;
        Ulvlogger::Log("EngineAdsService: initialization complete");
    } catch (const std::exception& error) {
        hasInitialized = false;
        Ulvlogger::Log(std::string("EngineAdsService: initialization failed: ") + error.what());
    }
}

void EngineAdsService::RequestForRewardVideoAd(AdZone zone) {
    if (hasInitialized)
        network.Load(allAdZoneKeys().at(zone));
}

void EngineAdsService::OnLoaded(const std::string& placement) {
    const AdZone zone = ZoneOf(placement);
    Ulvlogger::Log("EngineAdsService: loaded " + placement + " for adzone " + EnumName(zone));
    StateOf(zone) = true;
}

void EngineAdsService::OnLoadFailed(const std::string& placement, const std::string& message) {
    const AdZone zone = ZoneOf(placement);
    Ulvlogger::Log("EngineAdsService: failed to load " + placement + ": " + message);
    // Cleared before the new load, so that a load answered at once is not marked as failed
    // afterwards. The load repeats the placement it was given, since the zone may only be ZoneOf's
    // fallback.
    StateOf(zone) = false;
    network.Load(placement);
}

bool EngineAdsService::IsRewardVideoAvailable(AdZone zone) {
    // Answers from the flag alone, without asking the network, so each handler that ends a load or
    // a show has to keep it right.
    return StateOf(zone);
}

void EngineAdsService::ShowRewardVideo(FinishHandler finished, AdZone zone) {
    if (!hasInitialized)
        return;
    Ulvlogger::Log("EngineAdsService: show rewarded video with adzone " + EnumName(zone));
    // Availability is not checked here. A show that the network reports as failed still reaches
    // the handler, as false, through OnShowFailure.
    rewardCallBack = std::move(finished);
    network.Show(allAdZoneKeys().at(zone), {.closed =
                                                [self = Ref(this), zone](VideoEnd state) {
                                                    if (self)
                                                        self->OnShowComplete(zone, state);
                                                },
                                            .failed =
                                                [self = Ref(this), zone](const std::string& message) {
                                                    if (self)
                                                        self->OnShowFailure(zone, message);
                                                }});
}

void EngineAdsService::OnShowFailure(AdZone zone, const std::string& message) {
    Ulvlogger::Log("EngineAdsService: show failed: " + message);
    if (rewardCallBack)
        rewardCallBack(false);
    // The zone is marked empty before the next load, so that a video which arrives at once keeps
    // its mark. OnShowComplete needs the same order.
    StateOf(zone) = false;
    network.Load(allAdZoneKeys().at(zone));
}

void EngineAdsService::OnShowComplete(AdZone zone, VideoEnd state) {
    Ulvlogger::Log("EngineAdsService: show complete with " + EnumName(state));
    // Only a video watched to its end earns the reward; a skipped one reports false.
    if (rewardCallBack)
        rewardCallBack(state == VideoEnd::completed);
    StateOf(zone) = false;
    network.Load(allAdZoneKeys().at(zone));
}

OrderedMap<AdZone, std::string> VungleAdsService::allAdZoneKeys() const {
    // Each zone has an entry, so a lookup by zone does not throw. None of this provider's own
    // methods uses the keys.
    return {{AdZone::rewardedVideoAdDeafult, ""}, {AdZone::timeSkipVideoAd, ""}};
}

} // namespace marnavo
