/*
 * Ends tutorial steps that point at a button. The arrow comes from the base class; these listeners
 * add which nodes stay touchable meanwhile and which event counts as use: a click, the button
 * being hidden, a confirming second click, or a screen being popped.
 */
#include "ui/tutor/ButtonListeners.h"

#include "base/Strings.h"
#include "engine/widgets/Button.h"
#include "ui/buttons/StateButton.h"
#include "ui/screens/Navigator.h"
#include "ui/screens/Overlay.h"

namespace marnavo {

void ButtonTrainingListener::OnStart() {
    node().Get<Button>()->Clicked.Add(this, &ButtonTrainingListener::Button_Clicked);
    TrainingFocusListener::OnStart();
}

void ButtonTrainingListener::OnEnabled() {
    // The flag is cleared as it is read, and the key is matched again because the step may have
    // changed while the button was off.
    if (std::exchange(showsWhenEnabled, false))
        ShowArrowIfKeyMatch();
}

void ButtonTrainingListener::OnDisabled() {
    // A restart hides everything, and that is no use of the button. By the next frame this object is gone then.
    if (arrowExists)
        After(0s, [this, hiddenAt = stepKey] {
            // If the tutorial has moved on during the wait, the new step must not be finished by
            // this hiding.
            if (stepKey == hiddenAt)
                OnStepFinished();
        });
}

void ButtonTrainingListener::ShowArrow() {
    // An arrow wanted while the listener is not running is put off until OnEnabled.
    showsWhenEnabled = !running();
    if (showsWhenEnabled)
        return;
    TrainingFocusListener::ShowArrow();
    DisableAllOtherInputs({node()});
}

void GemButtonTrainingListener::Button_Clicked() {
    const auto button = node().Get<StateButton>();
    // Comes before the test, so that IsSecondClick takes this click into account.
    button->SwitchClick();
    if (button->buttonActivation() && button->IsSecondClick())
        OnStepFinished();
}

void CloseButtonTrainingListener::OnStart() {
    _navigator()->OnPop.Add(this, &CloseButtonTrainingListener::Navigator_OnPop);
    TrainingFocusListener::OnStart();
}

void CloseButtonTrainingListener::ShowArrow() {
    TrainingFocusListener::ShowArrow();
    // The overlays stay touchable beside the close button, since they belong to the ways of
    // closing.
    DisableAllOtherInputs({node(), _navigator()->solidOverlay->node(), _navigator()->gradientOverlay->node()});
}

void CloseButtonTrainingListener::Navigator_OnPop() {
    // OnPop tells of any screen, so the current step has to be one about closing.
    if (Contains(stepKey, "point_close"))
        OnStepFinished();
}

} // namespace marnavo
