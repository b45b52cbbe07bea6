/*
 * Derives a node's rectangle from its parent's rectangle, its anchors, its pivot and an extra
 * size. The setters change these inputs and end in Refresh or in a move of the node. Refresh
 * computes the size and the anchor reference, then passes a changed rectangle down to the
 * children. The offset from the anchors is not stored: it is the node's position less the
 * reference, so the two must change together.
 */
#include "engine/widgets/UiRect.h"

#include "engine/widgets/layout/Layout.h"

namespace marnavo {
namespace {

template <class Map>
Rect MappedBounds(const Rect& rect, Map map) {
    Vec2 low = map(Vec3::From(rect.min())).xy();
    Vec2 high = low;
    // Every corner is mapped because a rotation can make any of them the outermost.
    for (const Vec2 corner : {Vec2{rect.x, rect.max().y}, rect.max(), Vec2{rect.max().x, rect.y}}) {
        const Vec2 point = map(Vec3::From(corner)).xy();
        low = {std::min(low.x, point.x), std::min(low.y, point.y)};
        high = {std::max(high.x, point.x), std::max(high.y, point.y)};
    }
    return Rect::Between(low, high);
}

// From the node's space to that of an ancestor, without passing through the scales above it, which may be zero.
Vec3 ToAncestor(const Node& node, const Node& ancestor, Vec3 point) {
    // The walk ends only on reaching the ancestor, so the node must lie under it; RectIn checks
    // this first.
    for (const Node* each = &node; each != &ancestor; each = each->parent())
        point = each->localPosition() + each->localRotation() * point.Scaled(each->localScale());
    return point;
}

} // namespace

UiRect& RectOf(Node& node) {
    if (const Ref<UiRect> existing = node.Get<UiRect>())
        return *existing;
    UiRect& added = node.Add<UiRect>();
    added.Refresh();
    return added;
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    lowAnchor = min;
    highAnchor = max;
    Refresh();
}

void UiRect::SetPivot(Vec2 value) {
    pivotPoint = value;
    Refresh();
}

void UiRect::SetAnchorOffset(Vec2 value) {
    const Vec3 position = Vec3::From(reference + value, node().localPosition().z);
    if (position != node().localPosition())
        node().SetLocalPosition(position);
}

void UiRect::SetSizeBeyondAnchors(Vec2 value) {
    extraSize = value;
    Refresh();
}

void UiRect::Stretch(Vec2 inset) {
    lowAnchor = {0, 0};
    highAnchor = {1, 1};
    pivotPoint = {0.5f, 0.5f};
    // The inset counts on both sides: 10 in a parent 300 wide leaves 280.
    SetSizeBeyondAnchors(inset * -2);
    SetAnchorOffset({});
}

void UiRect::SetSize(int axis, float value) {
    Vec2 wanted = extraSize;
    // With the anchors apart, the extra size takes up the difference: at a span of 200 and a size
    // of 180, asking for 150 turns -20 into -50.
    wanted[axis] = lowAnchor[axis] == highAnchor[axis] ? value : wanted[axis] + value - ownSize[axis];
    SetSizeBeyondAnchors(wanted);
}

void UiRect::PlaceAlong(int axis, float inset, float length) {
    // Gives 0, the left edge, for x and 1, the top edge, for y.
    lowAnchor[axis] = highAnchor[axis] = static_cast<float>(axis);
    SetSize(axis, length);
    Vec2 position = anchorOffset();
    // Y points up, so distances from the top are negative: inset 10, length 40 and a pivot at 0.5
    // give -30.
    position[axis] = axis == 0 ? inset + length * pivotPoint.x : -inset - length * (1 - pivotPoint.y);
    SetAnchorOffset(position);
}

Rect UiRect::worldRect() const {
    return MappedBounds(rect(), [this](Vec3 point) { return node().ToWorld(point); });
}

Rect UiRect::RectIn(const Node& space) const {
    if (node().IsUnder(space))
        return MappedBounds(rect(), [&](Vec3 point) { return ToAncestor(node(), space, point); });
    return MappedBounds(rect(), [&](Vec3 point) { return space.ToLocal(node().ToWorld(point)); });
}

void UiRect::Refresh() {
    const Ref<UiRect> parent = node().parent()->Get<UiRect>();
    const Rect space = parent ? parent->rect() : Rect();
    const Vec2 span = (highAnchor - lowAnchor).Scaled(space.size());

    const Vec2 newReference = space.min() + lowAnchor.Scaled(space.size()) + span.Scaled(pivotPoint);
    if (newReference != reference) {
        // Read before the reference changes, because it is computed from it. Setting it again
        // afterwards moves the node along with its anchors.
        const Vec2 anchored = anchorOffset();
        reference = newReference;
        SetAnchorOffset(anchored);
    }

    ownSize = span + extraSize;
    const Rect before = std::exchange(published, rect());
    // The rectangle is in the node's own space, so a mere move ends here: the children keep their
    // places relative to the node.
    if (before == published)
        return;
    for (int i = 0; i < node().childCount(); ++i) {
        if (const Ref<UiRect> child = node().child(i).Get<UiRect>())
            child->Refresh();
    }
    // A new pivot alone shifts the children but is no resize. Listeners run after the children
    // have been fitted.
    if (before.size() != ownSize) {
        Layout::NoteResize(node());
        Resized.Raise();
    }
}

} // namespace marnavo
