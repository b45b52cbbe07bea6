/*
 * Shows the factory's current product with its progress, the price of finishing it now and the
 * offer to shorten the time with a video. Init chooses between idle, waiting for room and running,
 * and only a running producer is listened to. Each time change then refreshes the bar, the price
 * and the video buttons. Close ends the listening and drops a half-confirmed purchase; Init starts
 * with it, so it can be called again at any moment.
 */
#include "hud/factory/ProducerProgressbar.h"

#include "core/Toolbox.h"
#include "core/resources/ResourceManager.h"
#include "core/time/TimeManagerCore.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "jshost/JsScript.h"
#include "map/buildings/Factory2.h"
#include "model/Producer.h"
#include "shop/PurchaseManager.h"
#include "shop/ads/AdsManager.h"
#include "ui/GUIUtils.h"
#include "ui/alerts/LogManager.h"
#include "ui/buttons/StateButton.h"
#include "ui/localization/Localization.h"
#include "ui/panels/CustomSlider.h"
#include "ui/popups/PopupManager.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {

void ProducerProgressbar::OnCreated() {
    finishButton->statButton->Clicked.Add(this, &ProducerProgressbar::FinishProduction);
    adsButtonReady->Clicked.Add(this, [this] { TimeSkipAdsClickerHandler(true); });
    adsButtonNotReady->Clicked.Add(this, [this] { TimeSkipAdsClickerHandler(false); });
}

std::shared_ptr<Producer> ProducerProgressbar::running() const {
    const auto producer = factory ? factory->producer() : nullptr;
    // A finished producer counts as not running, though the factory may still hold it. That
    // difference is how Init recognises a product that waits for room.
    return producer && producer->remainingTime() > 0 ? producer : nullptr;
}

void ProducerProgressbar::Init(Factory2& shown) {
    Close();
    factory = shown;
    const auto producer = shown.producer();
    // With a production time of 60, a remaining time of 20 means running, while 0 means waiting,
    // with the bar set full at 60.
    const bool waitsForRoom = producer && !running();

    idleMessage->SetActive(!producer);
    productImage->node().SetActive(producer != nullptr);
    slider->node().SetActive(producer != nullptr);
    storageFullMessage->node().SetActive(waitsForRoom);
    Producing(running() != nullptr);
    ShowVideoAdsButtons();
    if (!producer)
        return;

    productImage->SetSprite(ResourceManager::GetSprite(producer->name));
    adsReadyText->SetText(true, "time_skip_ads_hint", "");
    slider->SetRange(0, static_cast<float>(producer->productionTime()));
    if (waitsForRoom) {
        storageFullMessage->SetText(true, "factory_storage_full", _localization()->GetString(shown.typeString));
        slider->SetValue(static_cast<float>(producer->productionTime()));
        return;
    }
    // Held weakly, so the panel does not keep a producer alive that its factory has let go.
    followed = producer;
    producer->TimeChange.Add(this, &ProducerProgressbar::Producer_TimeChangeHandler);
    // Called once by hand, or the bar and the price would stay stale until the first time change.
    Producer_TimeChangeHandler();
}

void ProducerProgressbar::Close() {
    // The listener is taken off the producer that was followed, which need not be the factory's
    // current one any more. The exchange also makes a second Close harmless.
    if (const auto producer = std::exchange(followed, {}).lock())
        producer->TimeChange.RemoveAll(this);
    finishButton->SetButtonActivation(false);
}

void ProducerProgressbar::Producing(bool state) {
    finishButton->statButton->node().SetActive(state);
    Node& picture = productImage->node();
    // Init runs again on each update, so an old pulse is stopped and the scale reset before a new
    // one starts from 1.
    Tween::Stop(picture);
    picture.SetLocalScale({1, 1, 1});
    if (state)
        Tween::ScaleTo(picture, {.x = 1.12f, .y = 1.12f}, 0.6s).Easing(Ease::inOutSine).PingPong();
}

void ProducerProgressbar::Producer_TimeChangeHandler() {
    const auto producer = running();
    // The time is up. The panel keeps its last look until the next Init.
    if (!producer)
        return Close();
    slider->SetValue(static_cast<float>(producer->elapsedTime()));
    const int price = producer->GetGemForFinish();
    if (price > 0)
        gemText->SetText(false, Localization::GetNumbers(price));
    GUIUtils::ShowGemPrice(gemText->text(), price);
    SwitchFree(price <= 0);
    updateVideoAdsButtons();
}

void ProducerProgressbar::SwitchFree(bool free) {
    gemImage->SetActive(!free);
    if (!free)
        return;
    // A free finish needs no confirmation. If the price drops to 0 after a first tap, the
    // confirmation is withdrawn and the next tap finishes at once.
    finishButton->SetButtonActivation(false);
    gemText->SetText(true, "skip_free");
}

void ProducerProgressbar::FinishProduction() {
    const auto producer = running();
    if (!producer)
        return;
    // Read again at each tap, so the second tap pays the price of that moment and not the one at
    // the first.
    const int price = producer->GetGemForFinish();
    if (price > 0 && !finishButton->buttonActivation()) {
        finishButton->SetButtonActivation(true);
        // The buttons are refreshed because a pending confirmation hides the video offer.
        return ShowVideoAdsButtons();
    }
    // If the gems are not taken, production goes on and nothing else changes here.
    if (!_purchaseManager()->TryToConsumeGem(price, Player::Reason::ProducerSkipWithGem, producer->name))
        return;
    // Stops listening before the factory finishes, so the ended producer cannot call back into
    // this panel.
    Close();
    factory->FinishProduction(true);
}

Task<> ProducerProgressbar::updateVideoAdsButtons() {
    // The answer may come after production has ended or changed. Until then the last answer
    // stands, and ShowVideoAdsButtons checks the current state again.
    canShowTimeSkipVideoAds = (co_await JsScript::FactoryController::CanShowTimeSkipAdsButton()).AsBoolean();
    ShowVideoAdsButtons();
}

void ProducerProgressbar::ShowVideoAdsButtons() {
    AdsManager& ads = *_adsManager();
    // A pending confirmation takes the offer away. When there is an offer, exactly one of the two
    // buttons shows, depending on whether a video can be shown now.
    const bool offered = running() && canShowTimeSkipVideoAds && !finishButton->buttonActivation() &&
                         !ads.getIsNextTimeSkipVideoAdsTimeDisable();
    adsButtonReady->node().SetActive(offered && ads.CanShowTimeSkipVideoAds());
    adsButtonNotReady->node().SetActive(offered && !ads.CanShowTimeSkipVideoAds());
    // A next time of 1000 at 940 leaves 60 to wait; at 1010 the difference is -10 and becomes 0.
    const int wait =
        std::max(0, WrappingSubtract(ads.getNextTimeSkipVideoAdsTime(), TimeManagerCore::UtcNowTimestamp()));
    if (offered)
        adsTimer->SetText(Localization::GetNumbers(Toolbox::ConvertToTimeFormat(wait)));
}

void ProducerProgressbar::TimeSkipAdsClickerHandler(bool canWatchVideo) {
    // The button with the timer only explains that no video can be watched yet.
    if (!canWatchVideo)
        return LogManager::instance()->Alert("time_skip_ads_watch_invalid", LogManager::Type::info,
                                             GUIUtils::GetColor(GUIUtils::Colors::availabledWhite),
                                             LogManager::AlertPosition::top);
    const AnyMap bundle{{"message", "time_skip_ads_watch_message"}};
    if (const auto popup = _popupManager()->Add<BaseConfirmPopup>(PopupType::timeSkipAdsConfirm, bundle))
        popup->OnAccept.Add(this, &ProducerProgressbar::WatchAdConfirmPopup_AcceptHandler);
}

void ProducerProgressbar::WatchAdConfirmPopup_AcceptHandler() {
    // Production may have ended while the popup was open. A running producer also implies that
    // `factory` is set.
    if (running())
        factory->ShowTimeSkipAds();
}

} // namespace marnavo
