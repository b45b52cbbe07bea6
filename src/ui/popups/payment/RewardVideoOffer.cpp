/*
 * Offers a rewarded video as another way to pay a gem price. Offer sets the price and shows the
 * button if a video can cover it. A tap asks whether the player may watch another one today, then
 * shows it, and a completed video raises Watched, on which the popup accepts. The tap, the start
 * of the video and its result each check that the popup is still open.
 */
#include "ui/popups/payment/RewardVideoOffer.h"

#include "base/ScopeGuard.h"
#include "base/Ulvlogger.h"
#include "engine/widgets/Button.h"
#include "shop/ads/AdsManager.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {
namespace {

constexpr auto zone = AdsManager::AdZone::rewardedVideoAdDeafult;

bool VideoCanPay(int gems) {
    const Ref<AdsManager> ads = AdsManager::instance();
    return ads && ads->CanShowRewardVideoAd(gems, zone);
}

} // namespace

void RewardVideoOffer::OnStart() {
    tapsellButton->Clicked.Add(this, &RewardVideoOffer::AdsButtonClickHandler);
    if (const Ref<AdsManager> ads = _adsManager())
        ads->OnRewardVideoBecomeAvailable.Add(this, &RewardVideoOffer::AdsManager_OnRewardVideoBecomeAvailableHandler);
    else
        Ulvlogger::LogWarning("Ads manager is null!");
}

void RewardVideoOffer::Offer(int gems) {
    price = gems;
    // A question from the last opening may still be waiting, and its answer must not act on the
    // new price.
    asking.Cancel();
    waitingForServerOverlay->SetActive(false);
    ActiveTapsellButton(VideoCanPay(price));
}

void RewardVideoOffer::ActiveTapsellButton(bool active) {
    tapsellButton->node().SetActive(active);
    messageText->SetText(true, active ? "gem_use_or_video_watch_info" : "gem_use_info");
}

void RewardVideoOffer::AdsManager_OnRewardVideoBecomeAvailableHandler() {
    if (!popupIsOpen())
        return;
    // Acts only on a change, so that a message the popup has set itself is not overwritten for
    // nothing.
    if (const bool available = VideoCanPay(price); available != tapsellButton->node().switchedOn())
        ActiveTapsellButton(available);
}

void RewardVideoOffer::AdsButtonClickHandler() {
    if (popupIsOpen() && asking.done())
        asking = AdsButtonClickAsynchronousHandler();
}

Task<> RewardVideoOffer::AdsButtonClickAsynchronousHandler() {
    waitingForServerOverlay->SetActive(true);
    // Takes the cover away on every way out, also after an exception, or the buttons would stay
    // blocked.
    const ScopeGuard uncover([overlay = waitingForServerOverlay] {
        if (overlay)
            overlay->SetActive(false);
    });

    if (!co_await _adsManager()->CanWatchAnyMoreRewardVideosToday()) {
        ActiveTapsellButton(false);
    } else if (popupIsOpen()) {
        _adsManager()->ShowRewardVideo(
            [self = Ref(this)](bool completed) {
                if (self)
                    self->OnAdResultListener(completed);
            },
            zone);
    }
}

void RewardVideoOffer::OnAdResultListener(bool completed) {
    if (!completed || !popupIsOpen())
        return;
    _adsManager()->RewardVideoAdDisplayComplete();
    // Hidden before the event, so that no second video can be started for the same price.
    tapsellButton->node().SetActive(false);
    Watched.Raise();
}

} // namespace marnavo
