/*
 * Draws a store pack as an open offer, a collected offer or an empty stall. SetData first drops
 * the old subscription, then chooses the visible parts and lets ShowOffer fill them. ShowOffer
 * subscribes to the player's resources, so that the price is coloured again when they change.
 */
#include "ui/renderers/TradeCenterItemRenderer.h"

#include "core/resources/ResourceManager.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "model/Player.h"
#include "model/StorePack.h"
#include "ui/GUIUtils.h"
#include "ui/localization/Localization.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {

void TradeCenterItemRenderer::SetData(const Any& data) {
    // The cell may be filled again, and ShowOffer adds a handler each time; without this they
    // could pile up.
    OnDestroy();
    pack = data.As<std::shared_ptr<StorePack>>();
    // A purchase pack is the empty stall. A collected pack keeps its picture, title and count, but
    // loses the button, user and cost icon.
    const bool isOffer = pack->type != StorePack::Type::purchase;
    const bool isOnSale = isOffer && pack->key != StorePack::collectedKey;
    unavilabledTextLoc->SetActive(!isOffer);
    for (Node* part : {&productIcon->node(), &titleTextLoc->node(), &count->node()})
        part->SetActive(isOffer);
    if (productName)
        productName->node().SetActive(isOffer);
    for (Node* part : {button.get(), &user->node(), &costIcon->node()})
        part->SetActive(isOnSale);
    if (isOffer)
        ShowOffer();
}

void TradeCenterItemRenderer::OnDestroy() {
    if (const auto player = _player())
        player->ResourceChange.RemoveAll(this);
}

void TradeCenterItemRenderer::ShowOffer() {
    const Outcome& goods = pack->outcomes.at(0);
    const bool collected = pack->key == StorePack::collectedKey;
    productIcon->SetSprite(ResourceManager::GetSprite(goods.product->name));
    productIcon->grey = collected;
    titleTextLoc->SetText(true, collected ? "collected_offer_label" : pack->key);
    count->SetText("x " + Localization::GetNumbers(goods.count));
    if (productName)
        productName->SetText(true, goods.product->name);
    count->SetColor(collected ? Color{0.5f, 0.5f, 0.5f} : Color());

    // A cost of 0 or less shows the localized key "free"; a cost of 50 is passed as finished text,
    // not as a key.
    const bool isFree = pack->cost.count <= 0;
    costText->SetText(isFree, isFree ? "free" : Localization::GetIntegralNumber(pack->cost.count));
    costIcon->SetSprite(ResourceManager::GetSprite(pack->cost.product->name));
    ColorCost();
    // In the next frame, because a change of money is announced before it is stored.
    _player()->ResourceChange.Add(this, [this] { After(0s, [this] { ColorCost(); }); });
}

// Reads the pack when it runs, so a delayed call colours the price of the pack held then.
void TradeCenterItemRenderer::ColorCost() {
    using enum GUIUtils::Colors;
    costText->text().SetColor(GUIUtils::GetColor(pack->cost.enough() ? availabledWhite : unavailbledOrange));
}

} // namespace marnavo
