#pragma once

#include "ui/renderers/BaseItemRenderer.h"

// The cells that show an item and a count.
namespace marnavo {

class Image;
class Text;
class TextLocalization;

// The row is an Outcome.
class OutcomeItemRenderer : public BaseItemRenderer {
public:
    Ref<Image> icon;
    Ref<TextLocalization> countText;
    // May be absent.
    Ref<Text> bonusText;

    void SetData(const Any& data) override;
};

// The row is a Requirement, shown against what the player has.
class RequirementItemRenderer : public BaseItemRenderer {
public:
    Ref<Image> icon;
    Ref<Text> currentText;
    Ref<Text> maxText;
    // For a requirement that is met. White without one.
    std::optional<Color> availableColor;

    void SetData(const Any& data) override;
};

// The row is a Requirement, which here is simply a stock.
class StorageItemRenderer : public BaseItemRenderer {
public:
    Ref<Image> icon;
    Ref<Text> countText;

    void SetData(const Any& data) override;
};

} // namespace marnavo
