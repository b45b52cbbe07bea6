#pragma once

#include "ui/skin/Skin.h"

namespace marnavo {

// A popup's price in a row: the former price struck through, the price, the discount's badge and the purchase button.
// Without `buyKey` the price is the purchase button's label; with it the price stands as its own label before the
// badge and the button says `buyKey`, so that the price and its discount still read when the popup hides the button.
// `ShowPopupPrice` shows the former price and the badge only for a discounted pack.
template <class Popup>
void BuildPopupPrice(Node& deal, Popup& popup, std::string_view buyKey = {}) {
    using namespace skin;
    Node& former = Area(deal, "formerPrice").Size(240, 60).Hidden();
    popup.originalCostGameObject = former;
    popup.originalCostText = Label(former, "label", {}, Look::body).Fill();
    Picture(former, "strike", {}, Color{0.8f, 0.1f, 0.1f}).Size(200, 5).At(Anchor::center);
    const auto button = [&] {
        const auto buy = TextButton(deal, "purchase", buyKey, Tone::gold);
        popup.purchaseButton = buy;
        return buy;
    };
    if (buyKey.empty())
        popup.costText = LabelOf(&*button());
    else
        popup.costText = Label(deal, "price", {}, Look::heading).Size(240, 72);
    Node& badge = Column(deal, "discount", {.gap = 0, .padding = {16, 8}, .surface = Surface::night}).Hidden();
    popup.bonusObject = badge;
    Node& amount = Row(badge, "amount", {.gap = 2});
    popup.bonusAmountText = Label(amount, "percent", {}, Look::light);
    Label(amount, "sign", "percent_sign", Look::light);
    if (!buyKey.empty())
        button();
}

} // namespace marnavo
