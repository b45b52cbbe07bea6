#pragma once

#include "base/Event.h"
#include "engine/scene/Node.h"

namespace marnavo {

// The rectangle of a node of the interface. Its anchors are fractions of the parent's rectangle, from the bottom left.
// The node's own position is that of the pivot, so moving the node moves the rectangle.
class UiRect : public Component {
public:
    Event<> Resized;

    Vec2 anchorMin() const { return lowAnchor; }
    Vec2 anchorMax() const { return highAnchor; }
    Vec2 pivot() const { return pivotPoint; }
    // From the anchors to the pivot.
    Vec2 anchorOffset() const { return node().localPosition().xy() - reference; }

    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 value);
    void SetAnchorOffset(Vec2 value);
    void SetSizeBeyondAnchors(Vec2 value);
    // Covers the parent, less `inset` on each side.
    void Stretch(Vec2 inset = {});

    Vec2 size() const { return ownSize; }
    void SetSize(Vec2 value) { SetSizeBeyondAnchors(extraSize + value - ownSize); }
    void SetSize(int axis, float value);
    // For layouts: anchors it to the parent's top left corner, and puts its near edge at `inset` from there.
    void PlaceAlong(int axis, float inset, float length);

    // In its own space, around the pivot.
    Rect rect() const { return {-pivotPoint.x * ownSize.x, -pivotPoint.y * ownSize.y, ownSize.x, ownSize.y}; }
    // The upright bounds in the world, which under a screen canvas is the screen's pixels.
    Rect worldRect() const;
    // The same in another node's space.
    Rect RectIn(const Node& space) const;

private:
    friend UiRect& RectOf(Node& node);

    void OnCreated() override { Refresh(); }
    void OnParentChanged() override { Refresh(); }
    void Refresh();

    Vec2 lowAnchor{0.5f, 0.5f};
    Vec2 highAnchor{0.5f, 0.5f};
    Vec2 pivotPoint{0.5f, 0.5f};
    Vec2 extraSize{100, 100};
    Vec2 ownSize{100, 100};
    // Where the anchors put the pivot, in the parent's space.
    Vec2 reference;
    // What the children were last fitted to.
    Rect published = rect();
};

// The node's rectangle, which is added when it has none: 100 x 100, in the middle of its parent.
UiRect& RectOf(Node& node);

} // namespace marnavo
