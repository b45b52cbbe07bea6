/*
 * Moves a content rectangle behind a view by drag, wheel, scrollbar or remaining speed.
 * CalculateOffset supplies the correction that brings a content edge back to the view, and each
 * kind of movement decides how firmly to apply it. OnLateFrame measures the speed during a drag
 * and coasts otherwise. ReportChanges comes last in it, because it stores the position from which
 * the next frame measures the speed.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/scene/Motion.h"
#include "engine/scene/World.h"
#include "engine/widgets/Scrollbar.h"

namespace marnavo {
namespace {

// Closer than this to an edge counts as on it.
constexpr float tolerance = 0.01f;

// Dampens a pull beyond the edge, keeping its sign and staying below the view's size: a pull of
// 100 in a view of 100 gives (1 - 1 / 1.55) * 100, about 35.5.
float RubberDelta(float overStretching, float viewSize) {
    return std::copysign((1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize, overStretching);
}

// One step of a critically damped spring over `distance`. It never passes the target.
float SmoothStep(float distance, float& velocity, float smoothTime, float seconds) {
    const float stiffness = 2 / std::max(smoothTime, 0.0001f);
    const float decay = std::exp(-stiffness * seconds);
    const float push = (velocity - stiffness * distance) * seconds;
    velocity = (velocity - stiffness * push) * decay;
    const float step = distance + (push - distance) * decay;
    // True while the step falls short of the target, on either side of zero. For a distance of 10,
    // a step of 11 is cut to 10 and the speed cleared.
    if ((distance > 0) != (step > distance))
        return step;
    velocity = 0;
    return distance;
}

} // namespace

Rect ScrollView::coveredBounds() const {
    const Rect bounds = contentBounds();
    const Vec2 excess{std::max(viewBounds().width - bounds.width, 0.0f),
                      std::max(viewBounds().height - bounds.height, 0.0f)};
    // Content smaller than the view is padded to the view's size, shared out by the pivot. With a
    // height of 60 in a view of 100 and a pivot at 1, all 40 go below, so the content rests at the
    // top.
    const Vec2 low = bounds.min() - excess.Scaled(content->pivot());
    return Rect::Between(low, low + bounds.size() + excess);
}

Vec2 ScrollView::CalculateOffset(Vec2 delta) const {
    Vec2 offset;
    if (movementType == MovementType::Unrestricted)
        return offset;
    const Rect covered = coveredBounds();
    for (const int axis : {0, 1}) {
        if (!(axis == 0 ? horizontal : vertical))
            continue;
        // The covered bounds are at least as large as the view, so only one of the two gaps can be
        // positive. With a view from 0 to 100 and bounds from 10 to 210, the gap below is 10 and
        // the offset -10.
        const float gapBelow = covered.min()[axis] + delta[axis] - viewBounds().min()[axis];
        const float gapAbove = viewBounds().max()[axis] - covered.max()[axis] - delta[axis];
        if (gapBelow > tolerance)
            offset[axis] = -gapBelow;
        else if (gapAbove > tolerance)
            offset[axis] = gapAbove;
    }
    return offset;
}

float ScrollView::NormalizedPosition(int axis) const {
    const Rect covered = coveredBounds();
    const float hidden = covered.size()[axis] - viewBounds().size()[axis];
    const float passed = viewBounds().min()[axis] - covered.min()[axis];
    // With a view from 0 to 100 over bounds from -50 to 150, 50 of the 100 hidden units are
    // passed, which gives 0.5. With nothing hidden there is no share to divide, so it is one end
    // or the other.
    if (hidden > tolerance)
        return passed / hidden;
    return passed > tolerance ? 1 : 0;
}

void ScrollView::SetNormalizedPosition(int axis, float value) {
    const Rect covered = coveredBounds();
    const float hidden = covered.size()[axis] - viewBounds().size()[axis];
    Vec2 position = content->anchorOffset();
    position[axis] += viewBounds().min()[axis] - value * hidden - covered.min()[axis];
    content->SetAnchorOffset(position);
    // Otherwise Coast would carry the content on from the place just set.
    velocity[axis] = 0;
}

void ScrollView::SetContentAnchoredPosition(Vec2 position) {
    const Vec2 present = content->anchorOffset();
    // An axis that does not scroll keeps its place, so callers may pass movement on both.
    position = {horizontal ? position.x : present.x, vertical ? position.y : present.y};
    if (position == present)
        return;
    content->SetAnchorOffset(position);
    UpdateItems();
}

void ScrollView::Shift(Vec2 offset) {
    content->SetAnchorOffset(content->anchorOffset() + offset);
    // The last position and the drag's start move along, so the shift counts neither as speed nor
    // as part of the drag.
    previousPosition += offset;
    contentStart += offset;
}

Vec2 ScrollView::LocalPointer(const PointerEvent& event) const {
    return view().node().ToLocal(Vec3::From(event.position)).xy();
}

void ScrollView::OnDragPossible(const PointerEvent&) {
    StopMovement();
    Pressed.RaiseGuarded();
}

void ScrollView::OnDragBegan(const PointerEvent& event) {
    pointerStart = LocalPointer(event);
    contentStart = content->anchorOffset();
    isDragging = true;
    DragBegan.Raise();
}

void ScrollView::OnDragEnded(const PointerEvent&) {
    if (std::exchange(isDragging, false))
        DragEnded.Raise();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!isDragging)
        return;
    Vec2 position = contentStart + LocalPointer(event) - pointerStart;
    // A list that recycles its cells has no edge here until it has made those that the move uncovers.
    SetContentAnchoredPosition(position);
    // Worked out again, because a Shift during the call above would have moved contentStart.
    position = contentStart + LocalPointer(event) - pointerStart;

    const Vec2 offset = CalculateOffset(position - content->anchorOffset());
    // This puts the content on the edge; an elastic view then lets it back out by the dampened
    // part of the pull.
    position += offset;
    for (const int axis : {0, 1}) {
        if (movementType == MovementType::Elastic && offset[axis] != 0)
            position[axis] -= RubberDelta(offset[axis], viewBounds().size()[axis]) * rubberScale;
    }
    SetContentAnchoredPosition(position);
}

void ScrollView::OnScroll(const PointerEvent& event) {
    Vec2 delta{-event.wheelNotches.x, -event.wheelNotches.y};
    if (horizontal != vertical) {
        // With one scrolling axis, the stronger wheel direction drives it, so a vertical wheel
        // also moves a horizontal row. Both components get the value, and the idle axis is dropped
        // later.
        float larger = std::abs(delta.x) > std::abs(delta.y) ? delta.x : (vertical ? delta.y : -delta.y);
        // A row that starts at the right, as in a right-to-left locale, goes on to the left.
        if (horizontal && content->pivot().x > 0.5f)
            larger = -larger;
        delta = {larger, larger};
    }
    SetContentAnchoredPosition(content->anchorOffset() + delta * wheelStep);
    // Takes back at once whatever went past an edge, so the wheel never stretches an elastic view.
    SetContentAnchoredPosition(content->anchorOffset() + CalculateOffset({}));
}

void ScrollView::OnDisabled() {
    // Drag events that still arrive after this are ignored, and DragEnded is not raised.
    isDragging = false;
    StopMovement();
}

void ScrollView::OnLateFrame() {
    const float seconds = DeltaTime();
    if (!content || seconds <= 0)
        return;

    if (!isDragging)
        Coast(CalculateOffset({}), seconds);
    else if (inertia)
        velocity = Lerp(velocity, (content->anchorOffset() - previousPosition) / seconds, Clamp01(seconds * 10));
    ReportChanges();
}

void ScrollView::Coast(Vec2 offset, float seconds) {
    if (offset == Vec2() && velocity == Vec2())
        return;
    Motion::Report();

    Vec2 step;
    for (const int axis : {0, 1}) {
        if (movementType == MovementType::Elastic && offset[axis] != 0) {
            step[axis] = SmoothStep(offset[axis], velocity[axis], elasticity, seconds);
            continue;
        }
        // The power makes the slowing independent of the frame rate: two half-length frames leave
        // the same speed as one whole frame.
        velocity[axis] *= std::pow(speedKeptPerSecond, seconds);
        if (!inertia || std::abs(velocity[axis]) < 1)
            velocity[axis] = 0;
        step[axis] = velocity[axis] * seconds;
    }
    if (movementType == MovementType::Clamped)
        step += CalculateOffset(step);
    SetContentAnchoredPosition(content->anchorOffset() + step);
}

void ScrollView::ReportChanges() {
    // All three comparisons run before the tests below, so each stored value is refreshed even if
    // another has changed.
    const bool moved = std::exchange(previousPosition, content->anchorOffset()) != content->anchorOffset();
    const bool viewChanged = std::exchange(previousView, viewBounds()) != viewBounds();
    const Rect bounds = contentBounds();
    const bool contentChanged = std::exchange(previousContent, bounds) != bounds;
    if (moved || viewChanged || contentChanged)
        UpdateScrollbars();
    if (contentChanged || viewChanged)
        ValueChanged.RaiseGuarded(normalizedPosition());
}

float ScrollView::VisibleShare(int axis) const {
    const float whole = contentBounds().size()[axis];
    const float overstretch = std::abs(CalculateOffset({})[axis]);
    // A view of 100 over content of 400 shows 0.25; pulled 20 past the edge, it shows 0.2. Empty
    // content counts as wholly visible.
    return whole > 0 ? Clamp01((viewBounds().size()[axis] - overstretch) / whole) : 1;
}

void ScrollView::SetScrollbar(int axis, Scrollbar& bar) {
    scrollbars[axis] = bar;
    bar.axis = axis;
    bar.Dragged.Add(this, [this, axis](float place) { Scrollbar_Dragged(axis, place); });
    // Sets up the new bar now, since ReportChanges updates it only after a change.
    UpdateScrollbars();
}

void ScrollView::UpdateScrollbars() {
    for (const int axis : {0, 1}) {
        const Ref<Scrollbar>& bar = scrollbars[axis];
        if (!bar || !content)
            continue;
        const bool needed = contentBounds().size()[axis] > viewBounds().size()[axis] + tolerance;
        bar->node().SetActive(needed);
        const float position = NormalizedPosition(axis);
        // The track's place runs from its bottom, as the content does unless it counts from the top.
        bar->Show(VisibleShare(axis), axis == 1 && countsFromTop() ? 1 - position : position);
    }
}

void ScrollView::Scrollbar_Dragged(int axis, float place) {
    // Undoes the flip made in UpdateScrollbars, so the two conditions must stay alike: a place of
    // 0.25 counted from the top becomes 0.75.
    SetNormalizedPosition(axis, axis == 1 && countsFromTop() ? 1 - place : place);
    // SetNormalizedPosition writes the offset directly and so does not do this itself.
    UpdateItems();
}

} // namespace marnavo
