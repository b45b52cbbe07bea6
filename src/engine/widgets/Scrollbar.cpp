/*
 * Turns the share and place of the content in view into the thumb's anchors, and a drag of the
 * thumb back into a place. OnDragBegan notes the grab point and the place at that moment, and
 * OnDrag measures from both, so the thumb does not jump to the pointer.
 */
#include "engine/widgets/Scrollbar.h"

#include <algorithm>

namespace marnavo {

void Scrollbar::Show(float share, float place) {
    _share = std::clamp(share, 0.0f, 1.0f);
    _place = std::clamp(place, 0.0f, 1.0f);
    if (!thumb)
        return;
    // The thumb can travel over 1 - share of the track: a share of 0.25 at place 0.5 spans 0.375
    // to 0.625.
    const float low = _place * (1 - _share);
    Vec2 min{0, 0};
    Vec2 max{1, 1};
    min[axis] = low;
    max[axis] = low + _share;
    thumb->SetAnchors(min, max);
    thumb->SetAnchorOffset({});
    thumb->SetSizeBeyondAnchors({});
}

float Scrollbar::AlongTrack(const PointerEvent& event) const {
    return node().ToLocal(Vec3::From(event.position)).xy()[axis];
}

void Scrollbar::OnDragBegan(const PointerEvent& event) {
    grabbedAt = AlongTrack(event);
    placeAtGrab = _place;
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    const float room = RectOf(node()).size()[axis] * (1 - _share);
    // A thumb that fills the track has no room to move, and the division below would be by zero.
    if (room <= 0)
        return;
    const float place = std::clamp(placeAtGrab + (AlongTrack(event) - grabbedAt) / room, 0.0f, 1.0f);
    if (place != _place) {
        Show(_share, place);
        Dragged.RaiseGuarded(place);
    }
}

} // namespace marnavo
