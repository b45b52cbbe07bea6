#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Node.h"

namespace marnavo::skin {

// Makes its node sink and click under a finger, and turn grey while its button is not interactable.
class PressEffect : public Component, public PressHandler {
public:
    // Off for a button that is not interactable only while it moves, such as a toast's: it keeps its colours.
    bool greyWhenOff = true;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnCreated() override;
    void OnDisabled() override { OnPointerUp({}); }
    void ShowInteractable();

    std::optional<Vec3> restingScale;
};

} // namespace marnavo::skin
