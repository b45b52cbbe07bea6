/*
 * Fills the shop's pack cells, outcome cells and tab buttons, and holds the price helpers that
 * they share with popups and bundles. PackCellRenderer::SetData stores the pack, subscribes to the
 * player's resource changes and fills the widgets; a later resource change runs ColorCost alone.
 * Prices of purchase packs come from the store in the global market and from the pack's own values
 * elsewhere. Exchange packs show a count of the product that they cost.
 */
#include "shop/ui/renderers/ShopRenderers.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "core/resources/ResourceManager.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "model/Player.h"
#include "model/StorePack.h"
#include "platform/StoreService.h"
#include "shop/PurchaseManager.h"
#include "ui/GUIUtils.h"
#include "ui/lists/ListUI.h"
#include "ui/localization/Localization.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {

std::optional<std::string> StorePrice(const std::string& sku) {
    return PurchaseManager::store().LocalizedPrice(sku);
}

void ShowStorePrice(TextLocalization& label, const std::string& price) {
    label.text().SetText(price);
}

void ShowPopupPrice(const StorePack& pack, const PopupPrice& shown) {
    const std::string currency = PurchaseManager::currentCurrency();
    // With a cost of 600, an original cost of 800 and a discount of 0.25, the badge says 25 and
    // the former price is 800. Equal counts hide the badge and the former price, whatever the
    // discount.
    const bool discounted = pack.discount != 0 && pack.originalCost && pack.originalCost->count != pack.cost.count;
    shown.originalCostGameObject.SetActive(discounted);
    shown.originalCostText.node().SetActive(discounted);
    shown.bonusObject.SetActive(discounted);
    if (discounted) {
        shown.bonusAmountText.SetText(false, Format("{0}", pack.discount * 100));
        if (AppController::isGlobalMarket())
            ShowStorePrice(shown.originalCostText, pack.originalCostKey.empty()
                                                       ? ""
                                                       : StorePrice(pack.originalCostKey).value_or(pack.displayCost));
        else
            shown.originalCostText.SetText(false, Format(" {0:n0}", pack.originalCost->count) + currency);
    }
    // In the global market the label stays blank if the store has no price for the key. Elsewhere
    // a displayCost of "1,200" is parsed to 1200 and written as " 1,200 " with the currency after
    // it.
    if (AppController::isGlobalMarket())
        ShowStorePrice(shown.costText, StorePrice(pack.key).value_or(""));
    else
        shown.costText.SetText(false, Format(" {0:n0} ", ParseInt64(Replace(pack.displayCost, ",", "")).value_or(0)) +
                                          currency);
}

float BonusPercentage(const StorePack& pack) {
    // The discount goes before the bonus: with a discount of 0.2 and a first bonus of 0.5 the
    // result is 20, and without the discount it is 50.
    if (pack.discount > 0)
        return pack.discount * 100;
    return pack.outcomes.empty() ? 0 : pack.outcomes.front().bonus * 100;
}

bool PackCellRenderer::haveSale() const {
    // The pack is tested first, so a cell that has no pack can be asked too and answers false.
    return pack && PurchaseManager::instance()->inSpecialSelling() &&
           (pack->haveBonusOnOutcomes() || pack->originalCost.has_value());
}

void PackCellRenderer::SetData(const Any& data) {
    // Comes before the check for a pack, so that a cell that is given none also stops listening to
    // the player.
    OnDestroy();
    // A missing pack is stored as null. ColorCost checks for that, so a colouring still waiting
    // from the previous pack does nothing.
    pack = data.GetOr<std::shared_ptr<StorePack>>();
    if (!pack)
        return;
    // In the next frame, because a change is announced before it is stored.
    _player()->ResourceChange.Add(this, [this] { After(0s, [this] { ColorCost(); }); });

    if (!legacy()) {
        Ulvlogger::Log(Format("pack key {0} with icon {1} with cost {2} with display cost {3}", pack->key, pack->icon,
                              pack->cost.count, pack->displayCost));
        if (pack->originalCost)
            Ulvlogger::Log(Format("pack original cost count: {0}", pack->originalCost->count));
        Ulvlogger::Log(pack->originalCostKey.empty() ? "original cost key was null"
                                                     : "pack original cost key : " + pack->originalCostKey);
    }
    icon->SetSprite(ResourceManager::GetSprite(pack->icon));
    if (!legacy())
        icon->SetNativeSize();
    title->SetText(true, "shop_" + pack->key);

    bonusObject->SetActive(haveSale());
    bonusPercentageText->SetText(true, "store_bonus_percentage", BonusPercentage(*pack));
    bonusSaleText->SetText(true, "store_bonus_sale_text");
    outcomeList->SetData(AnyList(pack->outcomes.begin(), pack->outcomes.end()));
    ShowPrice();
    if (!legacy())
        Ulvlogger::Log(pack->originalCostKey.empty()
                           ? "original cost key was null"
                           : "product localized old price: " + StorePrice(pack->originalCostKey).value_or(""));

    const bool exchange = pack->type == StorePack::Type::exchange;
    // The cost's product gives the icon its picture, and it is looked up for exchange packs alone;
    // the other packs hide the icon.
    costIcon->node().SetActive(exchange);
    if (exchange)
        costIcon->SetSprite(ResourceManager::GetSprite(pack->cost.product->name));
    ColorCost();
    ShowOriginalPrice();
}

void PackCellRenderer::ShowPrice() {
    // The order of the cases matters: a free pack says so whatever its type, then packs that are
    // not purchases show their count, and just the rest depend on the market.
    if (pack->cost.count <= 0 && pack->displayCost == "0") {
        costTextLoc->SetText(true, "free");
    } else if (pack->type != StorePack::Type::purchase) {
        costText->SetText("      " + Localization::GetNumbers(pack->cost.count));
    } else if (AppController::isGlobalMarket()) {
        // Without a store price a legacy cell goes blank, while the others fall back to
        // displayCost.
        costText->SetText(legacy() ? StorePrice(pack->key).value_or("")
                                   : StorePrice(pack->key).value_or(pack->displayCost));
    } else {
        const std::string currency = PurchaseManager::currentCurrency();
        costTextLoc->SetText(false, legacy() ? " " + pack->displayCost + currency : pack->displayCost + " " + currency);
    }
}

void PackCellRenderer::ShowOriginalPrice() {
    // The sale on prices that PurchaseManager reports decides here, not the pack's own discount as
    // in ShowPopupPrice.
    const bool shown = PurchaseManager::instance()->haveSaleOnPrice() && pack->originalCost &&
                       pack->originalCost->count != pack->cost.count;
    originalCostTextLoc->node().SetActive(shown);
    redLine->node().SetActive(shown);
    if (!shown)
        return;
    // Without a store key for the former price, the pack's own count is written even in the global
    // market.
    if (!AppController::isGlobalMarket() || pack->originalCostKey.empty())
        originalCostTextLoc->SetText(false, " " + Localization::GetIntegralNumber(pack->originalCost->count) +
                                                PurchaseManager::currentCurrency());
    else
        ShowStorePrice(*originalCostTextLoc, StorePrice(pack->originalCostKey).value_or(""));
}

void PackCellRenderer::ColorCost() {
    if (!pack)
        return;
    using enum GUIUtils::Colors;
    // Packs that are not of the exchange type count as affordable without a look at the player's
    // resources, so their price stays white.
    const bool affordable = pack->type != StorePack::Type::exchange || pack->cost.enough();
    costText->SetColor(GUIUtils::GetColor(affordable ? availabledWhite : unavailbledOrange));
}

void PackCellRenderer::OnDestroy() {
    if (const auto player = _player())
        player->ResourceChange.RemoveAll(this);
}

void PurchaseShopViewOutcomeItemRenderer::SetData(const Any& data) {
    // Data that is not an Outcome leaves the cell as it was.
    const auto outcome = data.Get<Outcome>();
    if (!outcome)
        return;
    icon->SetSprite(ResourceManager::GetSprite(outcome->product->name));
    // A count of -1 marks an endless amount and is shown as a word; 1500 is written as 1,500.
    if (outcome->count == -1)
        countText->SetText(true, "infinite");
    else
        countText->SetText(false, Format("{0:n0}", outcome->count));
}

void PurchaseTabButtonItemRenderer::SetData(const Any& data) {
    // Has to be set before StateChanged runs below, which uses it without a check.
    background = node().Get<Image>();
    tabIndex = data.GetOr<int>();
    // Short, so that every title has the tabs' one size: the screen's title gives the page's whole name.
    constexpr const char* names[] = {"shop", "bundles", "shop_tab_daily_rewards"};
    // The title is optional, and a row outside 0 to 2 has no name in the table, so the text is
    // then left alone.
    if (title && tabIndex >= 0 && tabIndex < std::ssize(names))
        title->SetText(true, names[tabIndex]);
    // Replays the current state so that the pictures are chosen with the new tabIndex.
    StateChanged(currentState(), States::disabled);
}

void PurchaseTabButtonItemRenderer::StateChanged(States newState, States oldState) {
    BaseTabButtonItemRenderer::StateChanged(newState, oldState);
    // These two states keep the pictures of the state before them.
    if (newState == States::down || newState == States::disabled)
        return;
    const bool selected = newState == States::selected;
    background->SetSprite(ResourceManager::GetSprite(selected ? "purchasescreen-tab-selected-background"
                                                              : "purchasescreen-tab-normal-background"));
    // Row 1 uses "purchasescreen-tab1-selected" or "purchasescreen-tab1-normal".
    tabImage->SetSprite(ResourceManager::GetSprite(
        Format(selected ? "purchasescreen-tab{0}-selected" : "purchasescreen-tab{0}-normal", tabIndex)));
    tabImage->SetNativeSize();
}

} // namespace marnavo
