/*
 * Turns pointer events into a held flag and an under-pointer flag, which together give the pressed
 * look that LookChanged announces.
 */
#include "engine/widgets/Control.h"

namespace marnavo {

void Control::SetInteractable(bool value) {
    if (std::exchange(isInteractable, value) != value)
        LookChanged.Raise();
}

void Control::OnPointerDown(const PointerEvent&) {
    if (!isInteractable)
        return;
    isHeld = isUnderPointer = true;
    LookChanged.Raise();
    Pressed.RaiseGuarded();
}

void Control::OnPointerUp(const PointerEvent&) {
    // A release with no press held, as OnDisabled may send, ends here, so Released stays paired
    // with Pressed.
    if (!std::exchange(isHeld, false))
        return;
    LookChanged.Raise();
    Released.RaiseGuarded();
}

void Control::OnPointerEnter(const PointerEvent&) {
    isUnderPointer = true;
    if (isHeld)
        LookChanged.Raise();
}

void Control::OnPointerExit(const PointerEvent&) {
    isUnderPointer = false;
    if (isHeld)
        LookChanged.Raise();
}

} // namespace marnavo
