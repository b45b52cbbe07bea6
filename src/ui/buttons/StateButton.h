#pragma once

#include "engine/scene/Node.h"

namespace marnavo {

class Button;

// A button that asks for a second tap: armed, it pulses and shows a message.
class StateButton : public Component {
public:
    // Owners listen to its taps.
    Ref<Button> statButton;
    Ref<Node> messageObject;
    // The button's scale at rest.
    Vec2 gemButtonLocalScale{1, 1};

    bool buttonActivation() const { return armed; }
    void SetButtonActivation(bool value);
    void PunchButton();
    // Draws the armed state again, unless `buttonState` equals it.
    void OnGemButtonClicked(bool buttonState);

    void SetToNoneClick() { clicks = 0; }
    void SwitchClick() { clicks = std::min(clicks + 1, 2); }
    bool firstClick() const { return clicks == 1; }
    bool IsSecondClick() const { return clicks == 2; }

private:
    void ShowState();

    bool armed = false;
    int clicks = 0;
};

} // namespace marnavo
