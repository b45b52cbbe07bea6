#pragma once

#include "core/events/Events.h"
#include "hud/indicators/ShopIndicator.h"

namespace marnavo {

class TextLocalization;

// The player's gems, with a badge while the shop has a sale.
class GemIndicator : public ShopIndicator, public Singleton<GemIndicator> {
public:
    Ref<Node> bonusObject;
    Ref<TextLocalization> bonusTimeText;
    Ref<TextLocalization> bonusPercentageText;
    Ref<TextLocalization> bonusSaleText;
    // Hidden where there is no market.
    Ref<Node> plusSign;

    void OnButtonClick();

protected:
    Task<> OnMapLoaded() override;

private:
    void Player_GemGUIUpdate(const PlayerEvent::PlayerGUIUpdateArgs& args);
    void SetBonusItems();
    void PurchaseManager_SpecialTimeChangeHandler(const Events::TimeChangeEventArgs& args);
};

} // namespace marnavo
