#pragma once

#include "ui/tooltips/BaseTooltip.h"

// The tooltips that describe something. Each one's template has the name of its class.

namespace marnavo {

class ListUI;
class Product;
class TextLocalization;

// Its data is a text.
class SimpleTooltip : public BaseTooltip {
public:
    Ref<TextLocalization> messageTextLocalization;

    void SetData(const Any& data) override;
};

// Its data is a BuildingsRules.
class BuildingTooltip : public BaseTooltip {
public:
    Ref<TextLocalization> nameTextLocalization;
    Ref<TextLocalization> bodyTextLocalization;

    void SetData(const Any& data) override;
};

// Where an item is made, and how long that takes. Its data is a Resource.
class ResourceTooltip : public BaseTooltip {
public:
    Ref<TextLocalization> nameTextLocalization;
    Ref<TextLocalization> bodyTextLocalization;
    Ref<TextLocalization> timeTextLocalization;

    void SetData(const Any& data) override;
};

// What making a product takes, or the level that unlocks it. Its data is a Product.
class SingleFactoryResourceTooltip : public BaseTooltip {
public:
    Ref<TextLocalization> titleTextLocalization;
    Ref<TextLocalization> timeTextLocalization;
    Ref<TextLocalization> storageTextLocalization;
    Ref<TextLocalization> freeTextLocalization;
    Ref<ListUI> requirementsList;
    // The line with the time and the stock.
    Ref<Node> figures;
    // For a product that is not locked.
    Vec2 rectSize;

    void SetData(const Any& data) override;

private:
    void ShowRecipe(const Product& product);
};

} // namespace marnavo
