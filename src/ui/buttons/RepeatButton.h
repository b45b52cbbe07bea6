#pragma once

#include "core/QovrelObject.h"
#include "core/events/UniqueEvent.h"
#include "engine/input/Pointer.h"

namespace marnavo {

// Fires when pressed, and again and again while it is held.
class RepeatButton : public QovrelObject, public PressHandler, public HoverHandler {
public:
    Seconds clockLength = 0.25s;
    // This many ticks after the first fire nothing.
    int startingClockDelay = 3;
    // From this tick on they come three times as fast.
    int speedupClock = 15;

    UniqueEvent<RepeatButton*> OnClick;

    // A press that is under way goes on.
    bool interactable() const { return acceptsPresses; }
    void SetInteractable(bool value);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { EndPress(); }
    void OnPointerExit(const PointerEvent&) override { EndPress(); }

protected:
    virtual void UpdateInteractableView(bool /*interactable*/) {}
    void OnDisabled() override { EndPress(); }

private:
    void Tick();
    void EndPress();

    bool acceptsPresses = true;
    int comboCounter = 0;
    Timer nextTick;
};

} // namespace marnavo
