/*
 * Presents the currently valid special offer with its contents, price and remaining time.
 * OnCreated indexes the item nodes by name, and Open fetches the pack and passes it to SetData,
 * which shows the matching nodes and starts the countdown. Each countdown step rewrites the time
 * and passes the remaining seconds on to listeners. The index has to exist before SetData runs, or
 * no item is found.
 */
#include "shop/ui/SpecialOfferPurchasePopup.h"

#include "base/Ulvlogger.h"
#include "core/Toolbox.h"
#include "core/time/TimeManager.h"
#include "core/time/TimeManagerCore.h"
#include "engine/widgets/Button.h"
#include "model/StorePack.h"
#include "shop/PurchaseManager.h"
#include "shop/ui/renderers/ShopRenderers.h"
#include "ui/localization/Localization.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {

// The part of a node's name before a colon is the key, so "axe:2" would be filed under "axe", and
// a name without a colon is used whole. If two children share a key, the later one replaces the
// earlier.
void SpecialOfferPurchasePopup::OnCreated() {
    BasePopup::OnCreated();
    closeButton->Clicked.Add(this, &SpecialOfferPurchasePopup::ClosePanel);
    for (const Ref<Node>& child : randomItemOutcomeParent->children()) {
        child->SetActive(false);
        const std::string& name = child->name;
        randomItemOutcomeObjects[name.substr(0, name.find(':'))] = child;
    }
}

void SpecialOfferPurchasePopup::Open(const Any&) {
    BasePopup::Open({});
    pack = _purchaseManager()->GetValidSpecialOfferPack();
    if (!pack) {
        // A link may ask for the offer when the shop has none.
        After(0s, [this] { ClosePanel(); });
        return;
    }
    // The purchase button is armed only after the pack has been set and shown.
    SetData(pack);
    ArmPurchaseButton();
}

// Clears what an earlier pack left visible, since SetData only ever switches nodes on.
void SpecialOfferPurchasePopup::ResetOutcomeGameObjects() {
    for (const auto& [name, object] : randomItemOutcomeObjects)
        object->SetActive(false);
    gemOutcome->SetActive(false);
    moneyOutcome->SetActive(false);
}

// Switches the holder on even when it has no text to write to.
void SpecialOfferPurchasePopup::ShowCount(Node& holder, int count) {
    holder.SetActive(true);
    if (const auto text = holder.GetInChildren<TextLocalization>(true))
        text->SetText(false, Localization::GetNumbers(count));
}

void SpecialOfferPurchasePopup::SetData(std::shared_ptr<StorePack> shown) {
    ResetOutcomeGameObjects();
    pack = std::move(shown);
    title->SetText(true, "specialoffer_" + pack->key);
    for (const Outcome& outcome : pack->outcomes) {
        const std::string name = outcome.product->name;
        // The two currencies have fixed places and are shown there only for counts above 1.
        if (name == "gem" && outcome.count > 1)
            ShowCount(*gemOutcome, outcome.count);
        else if (name == "money" && outcome.count > 1)
            ShowCount(*moneyOutcome, outcome.count);
        if (outcome.count <= 0)
            continue;
        const auto found = randomItemOutcomeObjects.find(name);
        // An item without a node is logged and skipped, so the rest of the offer still appears.
        if (found == randomItemOutcomeObjects.end() || !found->second) {
            Ulvlogger::Log("Special offer purchase popup outcome " + name + " gameobject not found.");
            continue;
        }
        found->second->SetActive(true);
        if (const auto text = found->second->GetInChildren<TextLocalization>(true))
            text->SetText(false, Localization::GetNumbers(outcome.count));
        else
            Ulvlogger::Log("Special offer purchase popup outcome " + name + " text gameobject not found.");
    }

    ShowPopupPrice(*pack, {*costText, *originalCostText, *originalCostGameObject, *bonusObject, *bonusAmountText});

    // The length is the offer's time limit less the present time, in seconds.
    StartCountdown(_purchaseManager()->GetValidSpecialOfferPackTimeLimit() - TimeManagerCore::UtcNowTimestamp(),
                   [this](int remaining, int elapsed, int total) {
                       SpecialOfferPackCountdownCallback(remaining, elapsed, total);
                   });
}

// The displayed time is worked out afresh from the clock, so it does not drift with the
// countdown's steps. Listeners hear of the final 0 but of no negative value.
void SpecialOfferPurchasePopup::SpecialOfferPackCountdownCallback(int remaining, int, int) {
    UpdateIndicator();
    if (remaining >= 0)
        SpecialOfferpackTimeChange.Raise(TimeManager::instance().get(), {.utcNow = 0, .offset = remaining});
}

void SpecialOfferPurchasePopup::UpdateIndicator() {
    const int left = _purchaseManager()->GetValidSpecialOfferPackTimeLimit() - TimeManagerCore::UtcNowTimestamp();
    // Held at 0, so an offer that has just run out does not show a negative time.
    remainingTimeText->SetText(true, Toolbox::ConvertToTimeFormat(std::max(0, left)));
}

} // namespace marnavo
