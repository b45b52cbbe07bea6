/*
 * Fills the cells of the bundles list from a StorePack. PurchaseBundlesViewItemRenderer goes by
 * the pack's type, shows one of its two child views, hides the other and hands the same data on.
 * The bundle view writes its counters and then either one price or a former and a reduced one. The
 * exchange view colours its cost by what the player can afford, so it stays subscribed to the
 * player's ResourceChange until its OnDestroy is called.
 */
#include "shop/ui/renderers/BundleRenderers.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "core/AppController.h"
#include "core/resources/ResourceManager.h"
#include "engine/widgets/GraphicGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "model/Player.h"
#include "model/StorePack.h"
#include "shop/PurchaseManager.h"
#include "ui/GUIUtils.h"
#include "ui/lists/ListUI.h"
#include "ui/localization/Localization.h"
#include "ui/text/TextLocalization.h"

namespace marnavo {
namespace {

// A price as " 1,234 ", for the markets whose prices the game writes itself. The grouping commas are read too.
std::string Spaced(std::string_view number) {
    // The format puts the grouping back after parsing: "12,500" becomes 12500 and then " 12,500 ".
    // Text that does not parse is shown as 0.
    const auto value = ParseInt64(Replace(number, ",", "")).value_or(0);
    return Format(" {0:n0} ", value);
}

} // namespace

void BundleItemRenderer::SetData(const Any& data) {
    struct Counter {
        const char* item;
        Ref<Text>& text;
        Ref<Node>& holder;
        bool given = false;
    };
    // Ties each product name to its two widgets. The members are held by reference, so the loops
    // below work on the renderer's own widgets; "money" goes to those called gold.
    Counter counters[] = {
        {"gem", gemOutcomeText, gemOutcomeTextGO},       {"money", goldOutcomeText, goldOutcomeTextGO},
        {"axe", axeOutcomeText, axeOutcomeTextGO},       {"rope", ropeOutcomeText, ropeOutcomeTextGO},
        {"brick", brickOutcomeText, brickOutcomeTextGO}, {"trowel", trowelOutcomeText, trowelOutcomeTextGO},
        {"box", boxOutcomeText, boxOutcomeTextGO},       {"pin", pinOutcomeText, pinOutcomeTextGO},
    };
    // The outcomes below write just the counters that they name, so without this reset a renderer
    // that gets a second pack would keep numbers of the first.
    for (Counter& counter : counters)
        counter.text->SetText(Localization::GetNumbers(0));

    pack = data.As<std::shared_ptr<StorePack>>();
    icon->SetSprite(ResourceManager::GetSprite(pack->icon));
    icon->SetNativeSize();
    title->SetText(true, "bundle_" + pack->key);

    bonusObject->SetActive(pack->discount > 0);
    if (pack->discount > 0) {
        // The discount is a fraction: 0.25 is shown as 25.
        bonusPercentageText->SetText(true, "store_bonus_percentage", pack->discount * 100);
        bonusSaleText->SetText(true, "store_bonus_sale_text");
    }

    bool counted = true;
    for (const Outcome& outcome : pack->outcomes) {
        const std::string name = outcome.product->name;
        counted = name != "seasonPassBundle";
        for (Counter& counter : counters)
            counter.holder->SetActive(counted);
        for (Counter& counter : counters)
            if (name == counter.item) {
                // Money is grouped before its digits are localized, so 15000 is passed on as
                // "15,000"; the other counts are passed on as plain digits.
                counter.text->SetText(Localization::GetNumbers(name == "money" ? Format("{0:n0}", outcome.count)
                                                                               : std::to_string(outcome.count)));
                // An outcome with a count of 0 is treated like a missing one, and its counter is
                // faded.
                counter.given = outcome.count != 0;
            }
    }
    // Every counter keeps its place, but one of a thing that the bundle does not give is faded, so that what it gives
    // stands out.
    for (Counter& counter : counters)
        counter.holder->GetOrAdd<GraphicGroup>().SetAlpha(counter.given ? 1 : 0.4f);
    if (contentsText) {
        contentsText->node().SetActive(!counted);
        if (!counted)
            contentsText->SetText(true, "bundle_" + pack->key + "_contents");
    }
    ShowPrice();
}

void BundleItemRenderer::ShowPrice() {
    const bool global = AppController::isGlobalMarket();
    const std::string currency = PurchaseManager::currentCurrency();
    // A former price needs a discount, an original cost and a count that differs from the current
    // one. With 500 against 500 the single price is shown, even if a discount is set.
    const bool discounted = pack->discount != 0 && pack->originalCost && pack->originalCost->count != pack->cost.count;
    for (Node* part : {&originalCostTextLoc->node(), &costDiscountedTextLoc->node(), &redLine->node()})
        part->SetActive(discounted);
    costTextLoc->node().SetActive(!discounted);
    if (discounted) {
        if (global) {
            ShowStorePrice(*originalCostTextLoc, pack->originalCostKey.empty()
                                                     ? ""
                                                     : StorePrice(pack->originalCostKey).value_or(pack->displayCost));
            // If the store has no price for the key, the pack's own displayCost stands in.
            ShowStorePrice(*costDiscountedTextLoc, StorePrice(pack->key).value_or(pack->displayCost));
        } else {
            originalCostTextLoc->SetText(false, Format(" {0:n0}", pack->originalCost->count));
            costDiscountedTextLoc->SetText(false, Spaced(pack->displayCost) + currency);
        }
    } else {
        if (global)
            ShowStorePrice(*costTextLoc, StorePrice(pack->key).value_or(pack->displayCost));
        else
            costTextLoc->SetText(false, Spaced(pack->displayCost) + currency);
    }
}

void ExchangeItemRenderer::SetData(const Any& data) {
    // Ends the subscription of an earlier SetData; otherwise each new pack would add one more
    // handler to the same view.
    OnDestroy();
    pack = data.As<std::shared_ptr<StorePack>>();
    // The colouring is put off with After because a change is announced before it is stored; run
    // at once, enough() would still judge by the old amount.
    _player()->ResourceChange.Add(this, [this] { After(0s, [this] { ColorCost(); }); });
    icon->SetSprite(ResourceManager::GetSprite(pack->icon));
    icon->SetNativeSize();
    title->SetText(true, "shop_" + pack->key);

    bonusObject->SetActive(PurchaseManager::instance()->inSpecialSelling() &&
                           (pack->haveBonusOnOutcomes() || pack->originalCost.has_value()));
    bonusPercentageText->SetText(true, "store_bonus_percentage", BonusPercentage(*pack));
    bonusSaleText->SetText(true, "store_bonus_sale_text");
    outcomeList->SetData(AnyList(pack->outcomes.begin(), pack->outcomes.end()));
    if (pack->cost.count <= 0 && pack->displayCost == "0")
        costTextLoc->SetText(true, "free");
    costText->SetText(Localization::GetNumbers(pack->cost.count));
    ColorCost();
    costIcon->SetSprite(ResourceManager::GetSprite(pack->cost.product->name));
}

void ExchangeItemRenderer::ColorCost() {
    if (pack)
        costText->SetColor(pack->cost.enough() ? Color{1, 1, 1, 1}
                                               : GUIUtils::GetColor(GUIUtils::Colors::unavailbledOrange));
}

void ExchangeItemRenderer::OnDestroy() {
    // The handler is a lambda and is therefore removed by its owner, `this`. The player is checked
    // because there may be none at this point.
    if (const auto player = _player())
        player->ResourceChange.RemoveAll(this);
}

void PurchaseBundlesViewItemRenderer::SetData(const Any& data) {
    const auto pack = data.GetOr<std::shared_ptr<StorePack>>();
    // Data without a pack leaves the row as it was.
    if (!pack)
        return;
    if (pack->type == StorePack::Type::purchase) {
        // Here rendererType still tells what the previous pack was, so this check has to come
        // before the assignment. A hidden exchange view would otherwise go on recolouring its cost
        // at each resource change.
        if (rendererType == RendererType::exchangeRenderer)
            exchangeRendererView->OnDestroy();
        rendererType = RendererType::bundleRenderer;
        bundleRendererView->node().SetActive(true);
        exchangeRendererView->node().SetActive(false);
        bundleRendererView->SetData(data);
    } else if (pack->type == StorePack::Type::exchange) {
        rendererType = RendererType::exchangeRenderer;
        exchangeRendererView->node().SetActive(true);
        bundleRendererView->node().SetActive(false);
        // No release is needed before this call, since the exchange view's SetData drops its old
        // subscription itself.
        exchangeRendererView->SetData(data);
    }
}

void PurchaseBundlesViewItemRenderer::OnDestroy() {
    // The bundle view subscribes to nothing, so just the exchange view has something to release.
    if (rendererType == RendererType::exchangeRenderer)
        exchangeRendererView->OnDestroy();
}

} // namespace marnavo
