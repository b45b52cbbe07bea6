/*
 * Collects the children that take part in a layout and places them in a row or a column. Measure
 * combines the children's extents, summed along the main axis and at their largest across it, so
 * that a parent layout can treat the line as one item. Arrange then works on one axis at a time,
 * sharing out the room along the main axis and sizing each child by itself across it. Both count
 * the padding, and PlaceAlong does the actual placing.
 */
#include "engine/widgets/layout/Arranger.h"

#include "engine/widgets/UiRect.h"
#include "engine/widgets/layout/SizeHints.h"

namespace marnavo {

// Leaves out children that are switched off, have no UiRect, or are marked by their SizeHints as
// outside the layout. The rest keep the order of the nodes.
std::vector<UiRect*> Arranger::Items() const {
    std::vector<UiRect*> items;
    for (int i = 0; i < node().childCount(); ++i) {
        const Node& child = node().child(i);
        const Ref<UiRect> rect = child.switchedOn() ? child.Get<UiRect>() : nullptr;
        const Ref<SizeHints> element = rect ? child.Get<SizeHints>() : nullptr;
        if (rect && !(element && element->outsideLayout()))
            items.push_back(rect);
    }
    return items;
}

float Arranger::Room(int axis) const {
    return RectOf(node()).size()[axis] - padding.Total(axis);
}

float Arranger::LeadingSpace(int axis, float length) const {
    // Content longer than the room makes the difference negative, so at a fraction of 0.5 it
    // sticks out equally on both sides.
    return padding.Leading(axis) + (Room(axis) - length) * FractionsOf(itemAlignment)[axis];
}

Extent LineLayout::Measure(int axis) const {
    Extent total;
    float gap = 0;
    for (const UiRect* item : Items()) {
        const Extent own = Layout::Measure(item->node(), axis);
        if (axis == mainAxis)
            total = {total.min + gap + own.min, total.preferred + gap + own.preferred};
        else
            total = {std::max(total.min, own.min), std::max(total.preferred, own.preferred)};
        // Set after the first item, so that spacing counts between items and not before them.
        gap = spacing;
    }
    return {total.min + padding.Total(axis), total.preferred + padding.Total(axis), 0};
}

void LineLayout::Arrange(std::span<UiRect* const> items, int axis) {
    if (axis == mainAxis)
        ArrangeAlong(items);
    else
        ArrangeAcross(items);
}

void LineLayout::ArrangeAlong(std::span<UiRect* const> items) const {
    std::vector<Extent> extents;
    Extent total;
    for (const UiRect* item : items) {
        const Extent& own = extents.emplace_back(Layout::Measure(item->node(), mainAxis));
        total = {total.min + own.min, total.preferred + own.preferred, total.flexible + own.flexible};
    }

    const float gaps = spacing * (static_cast<float>(items.size()) - 1);
    const float room = Room(mainAxis) - gaps;
    // How far the items get from minimum to preferred size: with totals of 100 and 200 and a room
    // of 150 it is 0.5, and an item of 40 to 80 gets 60. Equal totals would divide by zero, hence
    // the 1.
    const float comfort = total.preferred > total.min ? Clamp01((room - total.min) / (total.preferred - total.min)) : 1;
    // Room beyond the preferred sizes goes to flexible items by weight: 90 spare units over
    // weights 1 and 2 give 30 and 60.
    const float share = total.flexible > 0 ? std::max(room - total.preferred, 0.0f) / total.flexible : 0;

    float position = LeadingSpace(mainAxis, Lerp(total.min, total.preferred, comfort) + share * total.flexible + gaps);
    for (std::size_t turn = 0; turn < items.size(); ++turn) {
        // Reversal changes the order of the items; the alignment still decides where the line
        // begins.
        const std::size_t i = reversed ? items.size() - 1 - turn : turn;
        const float length = Lerp(extents[i].min, extents[i].preferred, comfort) + share * extents[i].flexible;
        items[i]->PlaceAlong(mainAxis, position, length);
        position += length + spacing;
    }
}

void LineLayout::ArrangeAcross(std::span<UiRect* const> items) const {
    const int axis = 1 - mainAxis;
    const float room = Room(axis);
    for (UiRect* item : items) {
        const Extent own = Layout::Measure(item->node(), axis);
        // The minimum wins even over the room, so such an item may overflow.
        const float length = std::max(own.min, own.flexible > 0 ? room : std::min(own.preferred, room));
        item->PlaceAlong(axis, LeadingSpace(axis, length), length);
    }
}

} // namespace marnavo
