/*
 * Puts an arrow on this node when a tutorial step or a script's pointer with one of its keys gets
 * the focus. Both sources lead to one handler, and isTrainingManager2 keeps which of them came
 * last. When the node's task is done, OnStepFinished uses that flag to report stepKey to the right
 * manager.
 */
#include "progress/training/TrainingFocusListener.h"

#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "core/resources/ResourceManager.h"
#include "map/camera/CameraPan.h"
#include "progress/training/TrainingManager.h"
#include "progress/training/TrainingManager2.h"
#include "ui/GUIUtils.h"
#include "ui/buttons/ButtonInteractionSetter.h"
#include "ui/tutor/Arrows.h"

namespace marnavo {

void TrainingFocusListener::OnStart() {
    _trainingManager()->OnFocusEvent.Add(this, &TrainingFocusListener::StepFocused);
    TrainingManager2::instance()->OnPointerShowEvent.Add(this, &TrainingFocusListener::PointerShown);
    TrainingManager2::instance()->OnPointerHideEvent.Add(this, &TrainingFocusListener::PointerHidden);
    // Catches up with a step or pointer that got the focus before this listener subscribed.
    ShowArrowIfKeyMatch();
}

bool TrainingFocusListener::Holds(const std::string& wanted) const {
    return std::ranges::find(key, wanted) != key.end();
}

void TrainingFocusListener::ShowArrowIfKeyMatch() {
    if (const std::string current = _trainingManager()->currentStepKey(); Holds(current))
        StepFocused({.key = current});
    // Comes second, so if both keys match, the pointer's arrow, key and source replace those of
    // the step.
    if (const std::string pointer = TrainingManager2::instance()->lastPointerKey(); Holds(pointer))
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
    // A focus meant for another node takes this node's arrow away.
    if (!Holds(step.key))
        return HideArrow();
    stepKey = step.key;
    ShowArrow();
}

void TrainingFocusListener::ShowArrow() {
    // Focusing twice would otherwise leave the earlier arrow behind, with nothing referring to it.
    HideArrow();
    const bool onScreen = arrowType == ArrowType::UI;
    arrow =
        ResourceManager::InstantiatePrefab<BaseArrow>(onScreen ? "UI_Pointer" : "World_Pointer", PrefabType::others);
    arrow->ShowArrow(*this);
    arrowExists = true;
    // Only a pointer in the world needs the camera brought to its node.
    if (!onScreen)
        CameraFocus();
}

void TrainingFocusListener::HideArrow() {
    arrowExists = false;
    if (arrow)
        arrow->node().Destroy();
    arrow = nullptr;
}

void TrainingFocusListener::CameraFocus() const {
    _cameraPan()->Moveto(node().position());
}

void TrainingFocusListener::OnStepFinished() {
    const auto scripted = TrainingManager2::instance();
    // Without an arrow the call is ignored, unless the current step or pointer has "arrowless" in
    // its key and so is meant to finish without one.
    if (!arrowExists && !Contains(_trainingManager()->currentStepKey(), "arrowless") &&
        !Contains(scripted->lastPointerKey(), "arrowless"))
        return;
    EnableOtherInputs();
    // Comes before the report: if that leads to a new focus on this node, hiding afterwards would
    // remove the new arrow.
    HideArrow();
    if (isTrainingManager2)
        scripted->pointerCompleted(stepKey);
    else
        _trainingManager()->OnStepFinished(stepKey);
}

void TrainingFocusListener::EnableOtherInputs() {
    GUIUtils::buttonInteractionSetter().EnableDisabledButtons();
}

void TrainingFocusListener::DisableAllOtherInputs(const std::vector<Ref<Node>>& except) {
    GUIUtils::buttonInteractionSetter().DisableButtonsExcept(except);
}

} // namespace marnavo
