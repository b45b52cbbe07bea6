#pragma once

#include "ui/renderers/BaseItemRenderer.h"

namespace marnavo {

// A cell of the build menu. While the tutorial holds the input, only the cell that it points at can be pressed.
class MenuItemRenderer : public BaseItemRenderer {
public:
    bool intractable() override { return CheckIfClickable(); }
    bool CheckIfClickable() const;
};

} // namespace marnavo
