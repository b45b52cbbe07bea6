/*
 * Counts the ticks of a press, each of which sets the timer for the next until EndPress cancels
 * it.
 */
#include "ui/buttons/RepeatButton.h"

namespace marnavo {

void RepeatButton::SetInteractable(bool value) {
    if (std::exchange(acceptsPresses, value) != value)
        UpdateInteractableView(value);
}

void RepeatButton::OnPointerDown(const PointerEvent&) {
    EndPress();
    if (acceptsPresses)
        Tick();
}

void RepeatButton::Tick() {
    // With the defaults tick 0 fires, ticks 1 to 3 are silent and tick 4 fires again.
    const bool fires = comboCounter == 0 || comboCounter > startingClockDelay;
    // Set before the event is raised, so that a receiver that ends the press also cancels this
    // tick.
    nextTick = After(++comboCounter < speedupClock ? clockLength : clockLength / 3, [this] { Tick(); });
    if (fires)
        OnClick.Raise(this);
}

void RepeatButton::EndPress() {
    comboCounter = 0;
    nextTick.Cancel();
}

} // namespace marnavo
