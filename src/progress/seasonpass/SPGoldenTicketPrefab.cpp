/*
 * Shows whether one season pass perk is on and unlocked, and leads a tap to the purchase or to the
 * perks. Both answers come from the perk controller at each call and nothing is cached, so
 * UpdateUI can simply run again whenever the perks change. Without a season pass controller both
 * answers are false and the element shows neither of its two looks.
 */
#include "progress/seasonpass/SPGoldenTicketPrefab.h"

#include "progress/seasonpass/SeasonPassController.h"
#include "progress/seasonpass/SeasonPassPerkController.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {
namespace {

// Without a season pass controller, as in a city that is only visited, no perk is on.
SeasonPassPerkController* Perks() {
    const auto controller = SeasonPassController::instance();
    return controller ? &controller->perkController() : nullptr;
}

} // namespace

bool SPGoldenTicketPrefab::isEnabled() const {
    SeasonPassPerkController* perks = Perks();
    return perks && perks->IsPerkEnabled(perkName);
}

bool SPGoldenTicketPrefab::isUnlocked() const {
    SeasonPassPerkController* perks = Perks();
    return perks && perks->IsPerkUnlocked(perkName);
}

void SPGoldenTicketPrefab::OnCreated() {
    QovrelObject::OnCreated();
    if (SeasonPassPerkController* perks = Perks())
        perks->OnSeasonPassPerkChanged.Add(this, &SPGoldenTicketPrefab::UpdateUI);
    UpdateUI();
}

void SPGoldenTicketPrefab::UpdateUI() {
    const bool enabled = isEnabled();
    const bool unlocked = isUnlocked();
    if (perkButtonDescription)
        perkButtonDescription->SetText(true, "seasonpass_perk_purchase_button_" + perkName);
    if (purchasedGameObject)
        purchasedGameObject->SetActive(enabled && unlocked);
    // A perk that is off hides both nodes; one that is on shows exactly one of them.
    if (notPurchasedGameObject)
        notPurchasedGameObject->SetActive(enabled && !unlocked);
    PerkChanged.Raise();
}

void SPGoldenTicketPrefab::OnClick() {
    // An enabled perk implies that the controller exists, so the pointer fetched below needs no
    // check of its own.
    if (!isEnabled())
        return;
    const auto controller = SeasonPassController::instance();
    if (!isUnlocked())
        controller->OpenSeasonPassPurchasePopup();
    if (isUnlocked())
        controller->OpenSeasonPassScreen(SeasonPassTab::Perks, false);
}

} // namespace marnavo
