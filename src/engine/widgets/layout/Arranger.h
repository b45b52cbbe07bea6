#pragma once

#include "engine/text/Alignment.h"
#include "engine/widgets/layout/Layout.h"

#include <span>

namespace marnavo {

class UiRect;

struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    static constexpr Padding Around(Vec2 size) { return {size.x, size.x, size.y, size.y}; }
    float Leading(int axis) const { return axis == 0 ? left : top; }
    float Total(int axis) const { return axis == 0 ? left + right : top + bottom; }
};

// Places and sizes its node's active children. Whoever changes a field of a shown group calls Layout::MarkDirty.
class Arranger : public Component, public Measurable {
public:
    Padding padding;
    Alignment itemAlignment = Alignment::upperLeft;

    std::vector<UiRect*> Items() const;
    // Widths and x first, then heights and y.
    virtual void Arrange(std::span<UiRect* const> items, int axis) = 0;

protected:
    // The length inside the padding.
    float Room(int axis) const;
    // Where content of that length begins, from the left or from the top.
    float LeadingSpace(int axis, float length) const;

private:
    void OnEnabled() override { Layout::MarkDirty(node()); }
    void OnChildrenChanged() override { Layout::MarkDirty(node()); }
};

// A row (axis 0) or a column (axis 1). Across it, a flexible child takes all the room and another its preferred size.
class LineLayout : public Arranger {
public:
    explicit LineLayout(int axis) : mainAxis(axis) {}

    float spacing = 0;
    // From the right, or from the bottom.
    bool reversed = false;

    int axis() const { return mainAxis; }
    Extent Measure(int axis) const override;
    void Arrange(std::span<UiRect* const> items, int axis) override;

private:
    void ArrangeAlong(std::span<UiRect* const> items) const;
    void ArrangeAcross(std::span<UiRect* const> items) const;

    int mainAxis;
};

} // namespace marnavo
