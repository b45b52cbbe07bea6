#pragma once

#include "ui/renderers/BaseTabButtonItemRenderer.h"

namespace marnavo {

class Image;
class Outcome;
class StorePack;
class Text;
class TextLocalization;

// A pack of the shop: its picture, what it holds, its price and its sale badge. `costText` is the text of
// `costTextLoc`, so that a cell that moves to another row shows one price.
class PackCellRenderer : public BaseItemRenderer {
public:
    Ref<Image> icon;
    Ref<Image> redLine;
    Ref<Image> costIcon;
    Ref<ListUI> outcomeList;
    Ref<Text> costText;
    Ref<TextLocalization> title;
    Ref<TextLocalization> costTextLoc;
    Ref<TextLocalization> originalCostTextLoc;
    Ref<Node> bonusObject;
    Ref<TextLocalization> bonusPercentageText;
    Ref<TextLocalization> bonusSaleText;
    std::shared_ptr<StorePack> pack;

    void SetData(const Any& data) override;
    void OnDestroy() override;
    bool haveSale() const;

protected:
    // The legacy grid's cells log nothing, keep their picture's size and write their prices a little differently.
    virtual bool legacy() const = 0;

private:
    void ShowPrice();
    void ShowOriginalPrice();
    void ColorCost();
};

// A cell of the shop's first tab.
class PurchaseShopViewItemRenderer final : public PackCellRenderer {
protected:
    bool legacy() const override { return false; }
};

// A cell of the legacy grid.
class PurchaseItemRenderer final : public PackCellRenderer {
protected:
    bool legacy() const override { return true; }
};

// One thing that a pack holds.
class PurchaseShopViewOutcomeItemRenderer : public BaseItemRenderer {
public:
    Ref<Image> icon;
    Ref<TextLocalization> countText;

    void SetData(const Any& data) override;
};

// A tab of the shop screen, whose row is its view's number.
class PurchaseTabButtonItemRenderer : public BaseTabButtonItemRenderer {
public:
    Ref<Image> tabImage;
    int tabIndex = 0;

    void SetData(const Any& data) override;
    void StateChanged(States newState, States oldState) override;
};

// The price of a pack in the store's words, or none.
std::optional<std::string> StorePrice(const std::string& sku);
// The store writes its prices in its own order of words, which shaping for a right-to-left language would turn.
void ShowStorePrice(TextLocalization& label, const std::string& price);
// The sale badge's percentage: the discount, or else the first outcome's bonus; 0 for a pack without outcomes.
float BonusPercentage(const StorePack& pack);

// What a popup that sells one pack shows of its price.
struct PopupPrice {
    TextLocalization& costText;
    TextLocalization& originalCostText;
    // The frame of the former price.
    Node& originalCostGameObject;
    Node& bonusObject;
    TextLocalization& bonusAmountText;
};
// The price; for a discounted pack also the former price in its frame and the discount in percent, which are hidden
// otherwise.
void ShowPopupPrice(const StorePack& pack, const PopupPrice& shown);

} // namespace marnavo
