#pragma once

#include "engine/widgets/layout/GridLayout.h"

namespace marnavo {

// A grid whose last, incomplete line is aligned by its own length.
class FlexGridLayoutGroup : public GridLayout {
    int AlignedLength(int cellsInLine, int) const override { return cellsInLine; }
};

} // namespace marnavo
