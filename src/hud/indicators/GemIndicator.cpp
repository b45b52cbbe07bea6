/*
 * Keeps the gem label in step with the player and runs the sale badge. Once the base class has
 * applied the level window, it listens to the player's gem updates and to the purchase manager,
 * whose time ticks carry what is left of the sale.
 */
#include "hud/indicators/GemIndicator.h"

#include "core/Toolbox.h"
#include "core/resources/ResourceManager.h"
#include "engine/widgets/Image.h"
#include "model/Player.h"
#include "shop/PurchaseManager.h"
#include "ui/screens/Navigator.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {

Task<> GemIndicator::OnMapLoaded() {
    co_await Indicator::OnMapLoaded();
    _player()->GemGUIUpdate.Add(this, &GemIndicator::Player_GemGUIUpdate);
    iconImage->SetSprite(ResourceManager::GetSprite("gem"));
    UpdateLabel(_player()->pearl());
    plusSign->SetActive(hasMarket());
    _purchaseManager()->PacksInitialized.Add(this, &GemIndicator::SetBonusItems);
    _purchaseManager()->SpecialTimeChange.Add(this, &GemIndicator::PurchaseManager_SpecialTimeChangeHandler);
}

void GemIndicator::Player_GemGUIUpdate(const PlayerEvent::PlayerGUIUpdateArgs& args) {
    UpdateLabel(_player()->pearl());
    PunchIfAnimated(args);
}

void GemIndicator::OnButtonClick() {
    // Without a market, or while the store is busy, a tap does nothing.
    if (hasMarket() && !waiting())
        _navigator()->Push(ScreenType::purchase, {.applicant = node().name});
}

void GemIndicator::SetBonusItems() {
    bonusSaleText->SetText(true, "store_bonus_sale_text");
    bonusPercentageText->SetText(true, "store_bonus_percentage", _purchaseManager()->GetHighestBonusRate());
    bonusObject->SetActive(_purchaseManager()->inSpecialSelling());
}

void GemIndicator::PurchaseManager_SpecialTimeChangeHandler(const Events::TimeChangeEventArgs& args) {
    // At zero or below the badge goes at once, and the return keeps SetBonusItems from switching
    // it on again.
    if (args.offset <= 0) {
        bonusObject->SetActive(false);
        return;
    }
    bonusTimeText->SetText(false, Toolbox::ConvertToTimeFormat(args.offset));
    SetBonusItems();
}

} // namespace marnavo
