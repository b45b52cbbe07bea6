#pragma once

#include "engine/input/Pointer.h"
#include "engine/widgets/UiRect.h"

namespace marnavo {

// A track along one side of a scrolling view, whose thumb is as long as the share of the content in view and sits
// where that share lies. Dragging the thumb scrolls the view.
class Scrollbar : public Component, public DragHandler {
public:
    // 0 along the width, 1 along the height.
    int axis = 1;
    // A child that the track places.
    Ref<UiRect> thumb;

    // The thumb has been dragged to that place: 0 at the track's left or bottom end, 1 at its other end.
    Event<float> Dragged;

    float share() const { return _share; }
    float place() const { return _place; }
    // Both from 0 to 1.
    void Show(float share, float place);

    void OnDragBegan(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    float AlongTrack(const PointerEvent& event) const;

    float _share = 1;
    float _place = 0;
    float grabbedAt = 0;
    float placeAtGrab = 0;
};

} // namespace marnavo
