#pragma once

#include "ui/skin/Skin.h"

namespace marnavo {

// A popup's price in a row: the former price struck through, the purchase button with the price, and the discount's
// badge. `ShowPopupPrice` shows the former price and the badge only for a discounted pack.
template <class Popup>
void BuildPopupPrice(Node& deal, Popup& popup) {
    using namespace skin;
    Node& former = Area(deal, "formerPrice").Size(240, 60).Hidden();
    popup.originalCostGameObject = former;
    popup.originalCostText = Label(former, "label", {}, Look::body).Fill();
    Picture(former, "strike", {}, Color{0.8f, 0.1f, 0.1f}).Size(200, 5).At(Anchor::center);
    const auto buy = TextButton(deal, "purchase", {}, Tone::gold);
    popup.purchaseButton = buy;
    popup.costText = LabelOf(&*buy);
    Node& badge = Column(deal, "discount", {.gap = 0, .padding = {16, 8}, .surface = Surface::night}).Hidden();
    popup.bonusObject = badge;
    Node& amount = Row(badge, "amount", {.gap = 2});
    popup.bonusAmountText = Label(amount, "percent", {}, Look::light);
    Label(amount, "sign", "percent_sign", Look::light);
}

} // namespace marnavo
