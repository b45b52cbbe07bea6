/*
 * Keeps the offer's HUD button visible while a valid pack has time left, and writes that time on
 * it. UpdateIndicator sets the visibility; it runs when the loader is gone, on the training's
 * OnLevelupEnds, when the shop starts the countdown and on each tick. A tick also passes the
 * remaining time on to the listeners of SpecialOfferpackTimeChange.
 */
#include "shop/store/SpecialOfferIndicator.h"

#include "core/Toolbox.h"
#include "core/time/TimeManager.h"
#include "core/time/TimeManagerCore.h"
#include "core/training/Training.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/GraphicGroup.h"
#include "shop/PurchaseManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/skin/Skin.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {

Task<> SpecialOfferIndicator::OnMapLoaded() {
    canvasGroup = node().GetOrAdd<GraphicGroup>();
    Training::instance()->OnLevelupEnds.Add(this, &SpecialOfferIndicator::UpdateIndicator);
    return {};
}

Task<> SpecialOfferIndicator::OnLoaderKilled() {
    co_await Indicator::OnLoaderKilled();
    UpdateIndicator();
    // Drops this object's earlier handler first, so that a second run does not make one tap open
    // the popup twice.
    specialOfferButton->Clicked.RemoveAll(this);
    specialOfferButton->Clicked.Add(this, [this] { OpenSpecialOfferPurchasePopup(false, false); });
}

bool SpecialOfferIndicator::CanShowIndicator() const {
    // The manager is tested first because the rest calls through it. The limit itself is already
    // too late: with a limit of 1000 the button shows at 999 and is gone at 1000.
    const auto manager = PurchaseManager::instance();
    return manager && manager->GetValidSpecialOfferPack() &&
           TimeManagerCore::UtcNowTimestamp() < manager->GetValidSpecialOfferPackTimeLimit();
}

void SpecialOfferIndicator::UpdateIndicator() {
    const bool showable = CanShowIndicator();
    if (showable) {
        // The clock is read again after CanShowIndicator, so it may have passed the limit: 1000 -
        // 1001 gives -1, which is shown as 0.
        const int left = _purchaseManager()->GetValidSpecialOfferPackTimeLimit() - TimeManagerCore::UtcNowTimestamp();
        timerText->SetText(false, Toolbox::ConvertToTimeFormat(std::max(0, left)));
    }
    specialOfferButton->node().SetActive(showable);
    node().SetActive(showable);
}

// With no offer, or one whose time is up, there is nothing to count.
void SpecialOfferIndicator::StartPackCountDown() {
    UpdateIndicator();
    if (CanShowIndicator())
        StartCountdown(_purchaseManager()->GetValidSpecialOfferPackTimeLimit() - TimeManagerCore::UtcNowTimestamp(),
                       [this](int remaining, int elapsed, int total) { Countdown(remaining, elapsed, total); });
}

void SpecialOfferIndicator::Countdown(int remaining, int, int) {
    // Visibility is worked out from the clock and not from remaining, so the button goes at the
    // limit even when the ticks run late.
    UpdateIndicator();
    if (remaining >= 0)
        SpecialOfferpackTimeChange.Raise(TimeManager::instance().get(), {.utcNow = 0, .offset = remaining});
}

void SpecialOfferIndicator::OpenSpecialOfferPurchasePopup(bool, bool) {
    if (!waiting())
        _popupManager()->Add(PopupType::specialOfferPurchase);
}

namespace {

using namespace skin;

void BuildSpecialOfferIndicator(Node& root) {
    auto& indicator = root.Add<SpecialOfferIndicator>();
    MakeRow(root);
    const auto button = PriceButton(root, "button", "offer-button", {}, Tone::gold);
    // The timer is the button's own label, where a price button would have its price.
    indicator.specialOfferButton = button;
    indicator.iconImage = IconOf(&*button);
    indicator.timerText = LabelOf(&*button);
}

const Template specialOfferIndicator("hud", "SpecialOfferIndicator", BuildSpecialOfferIndicator);

} // namespace

} // namespace marnavo
