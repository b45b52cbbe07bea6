#pragma once

#include "engine/tween/Tween.h"
#include "ui/renderers/BaseItemRenderer.h"

namespace marnavo {

class Image;
class SkeletonImage;
class Text;

// The cells that show what a level brings. Each has its builder below, for a list's ListShape.

// Its row is a BuildingsRules.
class LevelupBuildingItemRenderer : public BaseItemRenderer {
public:
    Ref<SkeletonImage> icon;
    // For a kind of which the player has none. May be absent.
    Ref<Image> newBadge;

    void SetData(const Any& data) override;
};

// Its row is a Product.
class LevelupProductItemRenderer : public BaseItemRenderer {
public:
    Ref<Image> icon;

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

void BuildLevelupBuildingCell(Node& cell);
void BuildLevelupProductCell(Node& cell);
void BuildLevelupRewardCell(Node& cell);

} // namespace marnavo
