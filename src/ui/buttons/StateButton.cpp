/*
 * Keeps a button's message and pulse in step with its armed flag. Changing the flag redraws both,
 * and a redraw stops the old tween and restores the resting scale before it pulses again, so a
 * pulse starts from full size.
 */
#include "ui/buttons/StateButton.h"

#include "engine/tween/Tween.h"
#include "engine/widgets/Button.h"

namespace marnavo {

void StateButton::SetButtonActivation(bool value) {
    if (std::exchange(armed, value) != value)
        ShowState();
}

void StateButton::OnGemButtonClicked(bool buttonState) {
    if (buttonState != armed)
        ShowState();
}

void StateButton::ShowState() {
    messageObject->SetActive(armed);
    Tween::Stop(statButton->node());
    statButton->node().SetLocalScale(Vec3::From(gemButtonLocalScale, 1));
    PunchButton();
}

void StateButton::PunchButton() {
    if (armed)
        Tween::ScaleTo(statButton->node(), {.x = 0.7f, .y = 0.7f}, 0.4s).Easing(Ease::inOutSine).PingPong();
}

} // namespace marnavo
