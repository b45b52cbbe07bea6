#pragma once

#include "ui/renderers/MenuItemRenderer.h"
#include "ui/renderers/menu/CategoryBadge.h"

namespace marnavo {

struct SubBuildingMenuTabData;

// A tab inside a category of the build menu. Its row is a SubBuildingMenuTabData.
class SubBuildingScreenTabItemRenderer : public MenuItemRenderer {
public:
    CategoryBadge numAvailablesBadge;
    Ref<Image> tabImage;
    Ref<Image> background;

    void SetData(const Any& data) override;
    void StateChanged(States newState, States oldState) override;

private:
    std::shared_ptr<SubBuildingMenuTabData> _data;
};

} // namespace marnavo
