/*
 * Ties a touchable thing to the step tutorial and the scripted one. Events from either pass
 * through Focus, which notes the source, to OnFocusEventHandler, which shows or removes the arrow.
 * When the thing is used, OnStepFinished clears the arrow and the lock on other buttons and
 * reports the key to the tutorial that asked.
 */
#include "ui/tutor/TrainingFocusListener.h"

#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "core/resources/ResourceManager.h"
#include "core/training/Lessons.h"
#include "core/training/Training.h"
#include "ui/GUIUtils.h"
#include "ui/buttons/ButtonInteractionSetter.h"
#include "ui/tutor/Arrows.h"

namespace marnavo {

void TrainingFocusListener::OnStart() {
    Training::instance()->OnFocusEvent.Add(this, &TrainingFocusListener::StepFocused);
    Lessons::instance()->OnPointerShowEvent.Add(this, &TrainingFocusListener::PointerShown);
    Lessons::instance()->OnPointerHideEvent.Add(this, &TrainingFocusListener::PointerHidden);
    // Catches up with a step or pointer that was announced before the subscriptions above.
    ShowArrowIfKeyMatch();
}

bool TrainingFocusListener::Holds(const std::string& wanted) const {
    return std::ranges::find(key, wanted) != key.end();
}

void TrainingFocusListener::ShowArrowIfKeyMatch() {
    if (const std::string current = Training::instance()->currentStepKey(); Holds(current))
        StepFocused({.key = current});
    // Checked second, so if both tutorials name this thing, the arrow ends up answering to the
    // script.
    if (const std::string pointer = Lessons::instance()->lastPointerKey(); Holds(pointer))
        PointerShown(pointer);
}

void TrainingFocusListener::StepFocused(const TrainingStep& step) {
    Focus(step, false);
}

void TrainingFocusListener::PointerShown(const std::string& pointerKey) {
    Focus({.key = pointerKey}, true);
}

void TrainingFocusListener::PointerHidden(const std::string& pointerKey) {
    isTrainingManager2 = false;
    // The arrow's own key counts too, since `key` may have been replaced after the arrow came up.
    if (!arrowExists || (stepKey != pointerKey && !Holds(pointerKey)))
        return;
    HideArrow();
    EnableOtherInputs();
}

void TrainingFocusListener::Focus(const TrainingStep& step, bool fromScript) {
    isTrainingManager2 = fromScript;
    Guarded([&] { OnFocusEventHandler(step); });
}

void TrainingFocusListener::OnFocusEventHandler(const TrainingStep& step) {
    // A focus on anything else takes this arrow down.
    if (!Holds(step.key))
        return HideArrow();
    stepKey = step.key;
    ShowArrow();
}

void TrainingFocusListener::ShowArrow() {
    HideArrow();
    // World and Delivery arrows share the world prefab.
    const bool onScreen = arrowType == ArrowType::UI;
    arrow =
        ResourceManager::InstantiatePrefab<BaseArrow>(onScreen ? "UI_Pointer" : "World_Pointer", PrefabType::others);
    arrow->ShowArrow(*this);
    arrowExists = true;
}

void TrainingFocusListener::HideArrow() {
    arrowExists = false;
    if (arrow)
        arrow->node().Destroy();
    arrow = nullptr;
}

void TrainingFocusListener::OnStepFinished() {
    const auto scripted = Lessons::instance();
    const auto training = Training::instance();
    // Without an arrow the use normally counts for nothing, but a current key that contains
    // "arrowless" lets it through.
    if (!arrowExists && !Contains(training->currentStepKey(), "arrowless") &&
        !Contains(scripted->lastPointerKey(), "arrowless"))
        return;
    // Done before reporting, because the tutorial may focus its next thing during the call, and
    // that new lock and arrow must not be undone.
    EnableOtherInputs();
    HideArrow();
    if (isTrainingManager2)
        scripted->pointerCompleted(stepKey);
    else
        training->OnStepFinished(stepKey);
}

void TrainingFocusListener::EnableOtherInputs() {
    GUIUtils::buttonInteractionSetter().EnableDisabledButtons();
}

void TrainingFocusListener::DisableAllOtherInputs(const std::vector<Ref<Node>>& except) {
    GUIUtils::buttonInteractionSetter().DisableButtonsExcept(except);
}

} // namespace marnavo
