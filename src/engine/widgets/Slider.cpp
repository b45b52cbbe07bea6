/*
 * Keeps a number within its range and shows it through the anchors of the fill and the handle. A
 * press is treated as the first step of a drag, so the value jumps to the pointer at once. Drags
 * and range changes both end in SetValue, which limits the value, refreshes the look and reports a
 * change.
 */
#include "engine/widgets/Slider.h"

namespace marnavo {

void Slider::SetValue(float value) {
    // Rounding comes before the limits, so an end that is not whole stays reachable: with a most
    // of 2.5, 2.6 rounds to 3 and ends as 2.5.
    value = std::isnan(value) ? least : std::max(least, std::min(stepsByOne ? std::round(value) : value, most));
    const bool changed = std::exchange(current, value) != value;
    // Needed even for an unchanged value, since SetRange may have moved the ends around it.
    ShowValue();
    if (changed)
        ValueChanged.RaiseGuarded(value);
}

void Slider::SetRange(float min, float max) {
    least = min;
    most = max;
    // The qualified call bypasses an override of SetValue in a derived class.
    Slider::SetValue(current);
}

void Slider::ShowValue() {
    const float edge = rightToLeft ? 1 - normalizedValue() : normalizedValue();
    if (fillRect)
        fillRect->SetAnchors({rightToLeft ? edge : 0, 0}, {rightToLeft ? 1 : edge, 1});
    if (handleRect)
        handleRect->SetAnchors({edge, 0.5f}, {edge, 0.5f});
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    const Ref<UiRect> moving = handleRect ? handleRect : fillRect;
    if (!interactable() || !moving)
        return;
    // The track is the parent of the moving part, because the anchors set in ShowValue are
    // fractions of that parent.
    const Rect track = RectOf(*moving->node().parent()).worldRect();
    const float fraction = Clamp01((event.position.x - track.x) / track.width);
    SetValue(Lerp(least, most, rightToLeft ? 1 - fraction : fraction));
}

} // namespace marnavo
