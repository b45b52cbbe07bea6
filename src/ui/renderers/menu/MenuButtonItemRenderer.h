#pragma once

#include "ui/renderers/MenuItemRenderer.h"
#include "ui/renderers/menu/CategoryBadge.h"

namespace marnavo {

class TextLocalization;

// A category of the build menu as the cell of a list. Its row is a MenuTypeData.
class MenuButtonItemRenderer : public MenuItemRenderer {
public:
    Ref<TextLocalization> title;
    CategoryBadge numAvailablesBadge;
    Ref<Image> background;

    void SetData(const Any& data) override;
    void StateChanged(States newState, States oldState) override;
};

} // namespace marnavo
