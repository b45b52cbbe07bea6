/*
 * Holds an on/off state and mirrors it in the checkmark; a click flips it through SetIsOn, which
 * reports changes, while SetIsOnQuietly reports nothing.
 */
#include "engine/widgets/Toggle.h"

namespace marnavo {

void Toggle::SetIsOn(bool value) {
    if (value == on)
        return;
    // State and checkmark are up to date before listeners run.
    SetIsOnQuietly(value);
    ValueChanged.RaiseGuarded(value);
}

void Toggle::SetIsOnQuietly(bool value) {
    on = value;
    ShowValue();
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (interactable())
        SetIsOn(!on);
}

void Toggle::ShowValue() {
    if (checkmark)
        checkmark->SetActive(on);
}

} // namespace marnavo
