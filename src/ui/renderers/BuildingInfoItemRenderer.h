#pragma once

#include "ui/renderers/BaseItemRenderer.h"

namespace marnavo {

class Image;
class SkeletonImage;

// One kind in the catalogue of buildings. Its row is a BuildingsRules.
class BuildingInfoItemRenderer : public BaseItemRenderer {
public:
    Ref<SkeletonImage> icon;
    Ref<Image> iconBack;
    Color selectedColor = Color::Rgb(0xBCFFC0);

    void SetData(const Any& data) override;
    void StateChanged(States newState, States oldState) override;
};

} // namespace marnavo
