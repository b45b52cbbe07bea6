#pragma once

#include "base/Event.h"
#include "engine/input/Pointer.h"
#include "engine/scene/Node.h"

namespace marnavo {

// What buttons, toggles, sliders and input fields share. One that is not interactable still stops a touch; one
// whose component is disabled lets it go on to its parents.
class Control : public Component, public PressHandler, public HoverHandler {
public:
    // `pressed` or `interactable` has changed.
    Event<> LookChanged;
    Event<> Pressed;
    // Once for each Pressed.
    Event<> Released;

    bool interactable() const { return isInteractable; }
    void SetInteractable(bool value);
    bool pressed() const { return isHeld && isUnderPointer; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    void OnDisabled() override { OnPointerUp({}); }

private:
    bool isInteractable = true;
    bool isHeld = false;
    bool isUnderPointer = false;
};

} // namespace marnavo
