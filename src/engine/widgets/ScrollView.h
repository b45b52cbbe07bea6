#pragma once

#include "engine/input/Pointer.h"
#include "engine/widgets/UiRect.h"

#include <array>

namespace marnavo {

class Scrollbar;

// Moves a content that is larger than its viewport: by dragging, with inertia, and with edges that give and spring
// back.
class ScrollView : public Component, public DragHandler, public WheelHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<UiRect> content;
    // The content's parent. Without one, this node.
    Ref<UiRect> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    // Seconds that the return to an edge takes, roughly.
    float elasticity = 0.1f;
    // Scales the pull beyond an edge.
    float rubberScale = 1;
    bool inertia = true;
    // The share of the velocity that is left after a second.
    float speedKeptPerSecond = 0.135f;
    // Units for a notch of the wheel.
    float wheelStep = 90;
    Vec2 velocity;

    // With the normalised position, in a frame in which the content moved or a size changed.
    Event<Vec2> ValueChanged;
    // A finger has come down on it: whatever moves the content stops, so that what is under the finger stays there.
    Event<> Pressed;
    // A finger has begun to drag the content, and has let go of it.
    Event<> DragBegan;
    Event<> DragEnded;

    // 0 shows the content's left or bottom end, 1 its right or top end.
    Vec2 normalizedPosition() const { return {NormalizedPosition(0), NormalizedPosition(1)}; }
    virtual float NormalizedPosition(int axis) const;
    virtual void SetNormalizedPosition(int axis, float value);

    // It shows only while there is more to see on its axis, and scrolls the view when it is dragged.
    void SetScrollbar(int axis, Scrollbar& bar);
    // Empty for none.
    Ref<Scrollbar> scrollbar(int axis) const { return scrollbars[axis]; }

    bool dragging() const { return isDragging; }
    void StopMovement() { velocity = {}; }

    void OnDragPossible(const PointerEvent&) override;
    void OnDragBegan(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnded(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

protected:
    void OnDisabled() override;

    // Both in the viewport's space.
    Rect viewBounds() const { return view().rect(); }
    Rect contentBounds() const { return content->RectIn(view().node()); }

    void SetContentAnchoredPosition(Vec2 position);
    // The content has moved: a list that makes its cells as they come into view does so now.
    virtual void UpdateItems() {}
    // The share of the whole content that is in view on the axis.
    virtual float VisibleShare(int axis) const;
    // Whether a normalised position of 0 is the top of the content rather than its bottom.
    virtual bool countsFromTop() const { return false; }
    // Moves the content without disturbing a drag or the velocity.
    void Shift(Vec2 offset);

private:
    void OnLateFrame() override;
    void Coast(Vec2 offset, float seconds);
    void ReportChanges();
    void UpdateScrollbars();
    void Scrollbar_Dragged(int axis, float place);

    UiRect& view() const { return viewport ? *viewport : RectOf(node()); }
    // The content's bounds, grown around its pivot to cover the view.
    Rect coveredBounds() const;
    // What brings the content back to the view's edge after it has moved by `delta`.
    Vec2 CalculateOffset(Vec2 delta) const;
    Vec2 LocalPointer(const PointerEvent& event) const;

    std::array<Ref<Scrollbar>, 2> scrollbars;
    bool isDragging = false;
    Vec2 pointerStart;
    Vec2 contentStart;
    Vec2 previousPosition;
    Rect previousView;
    Rect previousContent;
};

} // namespace marnavo
