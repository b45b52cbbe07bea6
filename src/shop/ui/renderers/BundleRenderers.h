#pragma once

#include "shop/ui/renderers/ShopRenderers.h"
#include "ui/renderers/BaseItemRenderer.h"

namespace marnavo {

class Image;
class StorePack;
class Text;
class TextLocalization;

// A bundle: a counter for each of the eight things that bundles hold, and its price.
class BundleItemRenderer : public QovrelObject {
public:
    Ref<Image> icon;
    Ref<TextLocalization> title;
    Ref<TextLocalization> costTextLoc;
    Ref<TextLocalization> costDiscountedTextLoc;
    Ref<TextLocalization> originalCostTextLoc;
    Ref<Image> redLine;
    Ref<Node> bonusObject;
    Ref<TextLocalization> bonusPercentageText;
    Ref<TextLocalization> bonusSaleText;
    Ref<Text> gemOutcomeText, goldOutcomeText, axeOutcomeText, ropeOutcomeText, brickOutcomeText, trowelOutcomeText,
        boxOutcomeText, pinOutcomeText;
    Ref<Node> gemOutcomeTextGO, goldOutcomeTextGO, axeOutcomeTextGO, ropeOutcomeTextGO, brickOutcomeTextGO,
        trowelOutcomeTextGO, boxOutcomeTextGO, pinOutcomeTextGO;
    // Says what a bundle gives whose counters are hidden, such as the season pass, in their place. Optional: a view
    // that says it beside the cell leaves it out.
    Ref<TextLocalization> contentsText;
    std::shared_ptr<StorePack> pack;

    void SetData(const Any& data);

private:
    void ShowPrice();
};

// An exchange pack: what it holds and what it costs.
class ExchangeItemRenderer : public QovrelObject {
public:
    Ref<Image> icon;
    Ref<Image> costIcon;
    Ref<ListUI> outcomeList;
    Ref<Text> costText;
    Ref<TextLocalization> title;
    Ref<TextLocalization> costTextLoc;
    Ref<Node> bonusObject;
    Ref<TextLocalization> bonusPercentageText;
    Ref<TextLocalization> bonusSaleText;
    std::shared_ptr<StorePack> pack;

    void SetData(const Any& data);
    void OnDestroy();

private:
    void ColorCost();
};

// A row of the bundles tab, which shows a bundle or an exchange pack.
class PurchaseBundlesViewItemRenderer : public BaseItemRenderer {
public:
    MARNAVO_NESTED_ENUM(RendererType, bundleRenderer, exchangeRenderer);

    Ref<ExchangeItemRenderer> exchangeRendererView;
    Ref<BundleItemRenderer> bundleRendererView;
    RendererType rendererType = RendererType::bundleRenderer;

    void SetData(const Any& data) override;
    void OnDestroy() override;
};

// One thing that an exchange pack holds.
class PurchaseBundlesViewExchangeOutcomeItemRenderer final : public PurchaseShopViewOutcomeItemRenderer {};

} // namespace marnavo
