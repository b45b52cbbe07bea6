/*
 * Keeps optional lengths for each axis and lays them over a measured Extent, asking for a new
 * layout only when a stored value really changes.
 */
#include "engine/widgets/layout/SizeHints.h"

namespace marnavo {

void SizeHints::SetFixed(int axis, float length) {
    SetMin(axis, length);
    SetPreferred(axis, length);
    SetFlexible(axis, 0);
}

void SizeHints::SetOutsideLayout(bool value) {
    ignored = value;
    // Marking starts at the parent, because a node outside the layout would count as its own root
    // and the siblings would keep their old places.
    Layout::MarkDirty(*node().parent());
}

bool SizeHints::IsComplete(int axis) const {
    return wishes[axis].min && wishes[axis].preferred && wishes[axis].flexible;
}

Extent SizeHints::Override(Extent content, int axis) const {
    const Wish& wish = wishes[axis];
    // A preferred length below the content's minimum lowers that minimum unless one is set:
    // content with min 80 and a preferred wish of 50 gives 50 for both. A set minimum of 120 would
    // raise the preferred length to 120.
    const float min = wish.min.value_or(std::min(content.min, wish.preferred.value_or(content.min)));
    return {min, std::max(min, wish.preferred.value_or(content.preferred)), wish.flexible.value_or(content.flexible)};
}

void SizeHints::Change(std::optional<float>& field, float value) {
    if (std::exchange(field, value) != value)
        Layout::MarkDirty(node());
}

} // namespace marnavo
