/*
 * Tracks whether the control is held and whether the pointer is over it, and raises LookChanged
 * for a press, a release, or a crossing of its edge while held.
 */
#include "engine/widgets/Selectable.h"

namespace marnavo {

void Selectable::SetInteractable(bool value) {
    if (std::exchange(isInteractable, value) != value)
        LookChanged.Raise();
}

void Selectable::OnPointerDown(const PointerEvent&) {
    if (!isInteractable)
        return;
    isHeld = isUnderPointer = true;
    LookChanged.Raise();
    Pressed.RaiseGuarded();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    // Drops a release that no accepted press came before. After an accepted one it still goes
    // through if the control has stopped being interactable meanwhile.
    if (!std::exchange(isHeld, false))
        return;
    LookChanged.Raise();
    Released.RaiseGuarded();
}

void Selectable::OnPointerEnter(const PointerEvent&) {
    isUnderPointer = true;
    if (isHeld)
        LookChanged.Raise();
}

void Selectable::OnPointerExit(const PointerEvent&) {
    isUnderPointer = false;
    if (isHeld)
        LookChanged.Raise();
}

} // namespace marnavo
