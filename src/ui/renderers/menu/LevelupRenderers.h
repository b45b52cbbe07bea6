#pragma once

#include "engine/tween/Tween.h"
#include "ui/renderers/BaseItemRenderer.h"

namespace marnavo {

class Image;
class SkeletonImage;
class TextLocalization;
class Text;

// The cells that show what a level brings. Each has its builder below, for a list's ListShape.

// Its row is a BuildingsRules.
class LevelupBuildingItemRenderer : public BaseItemRenderer {
public:
    Ref<SkeletonImage> icon;
    // For a kind of which the player has none. May be absent.
    Ref<Image> newBadge;
    // The kind's name under its picture. May be absent.
    Ref<TextLocalization> nameText;

    void SetData(const Any& data) override;
};

// Its row is a Product.
class LevelupProductItemRenderer : public BaseItemRenderer {
public:
    Ref<Image> icon;
    // The good's name under its picture. May be absent.
    Ref<TextLocalization> nameText;

    void SetData(const Any& data) override;
};

// Its row is a Requirement, whose count it counts up to.
class LevelupRewardItemRenderer : public BaseItemRenderer {
public:
    Ref<Image> icon;
    Ref<Text> label;

    void SetData(const Any& data) override;

private:
    void UpdateValue(int value);

    Tween counting;
};

// The sides of the cells' pictures, under which their names stand: a cell is 30 wider and 48 taller.
constexpr float levelupBuildingSide = 150;
constexpr float levelupProductSide = 110;
constexpr Vec2 LevelupCellSize(float side) {
    return {side + 30, side + 48};
}

void BuildLevelupBuildingCell(Node& cell);
void BuildLevelupProductCell(Node& cell);
void BuildLevelupRewardCell(Node& cell);

} // namespace marnavo
