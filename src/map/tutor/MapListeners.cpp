/*
 * Ties training steps to things in the city. When a step's key matches, a listener on a map
 * element blocks other inputs, shows its arrow and moves the camera there; selecting the element
 * finishes the step. Buildings can finish it by opening as well, and they take down an arrow that
 * outlives its step. The handlers share arrowExists and stepKey, so the order in which these are
 * set matters.
 */
#include "map/tutor/MapListeners.h"

#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "core/input/TouchGate.h"
#include "core/training/Training.h"
#include "map/buildings/Building.h"
#include "map/camera/CameraPan.h"

namespace marnavo {

WorldTrainingListener::WorldTrainingListener(Keys keys, ArrowType type) : TrainingFocusListener(std::move(keys)) {
    arrowType = type;
}

void WorldTrainingListener::ShowArrow() {
    TrainingFocusListener::ShowArrow();
    CameraFocus();
}

void WorldTrainingListener::CameraFocus() const {
    _cameraPan()->Moveto(node().position());
}

MapElementTrainingListener::MapElementTrainingListener(Keys keys) : WorldTrainingListener(std::move(keys)) {}

// Needs a MapElement on the same node.
void MapElementTrainingListener::OnEnabled() {
    node().Get<MapElement>()->Selected.Add(this, &MapElementTrainingListener::MapElement_Selected);
}

// Deselecting raises the same event and must not finish a step.
void MapElementTrainingListener::MapElement_Selected(const BuildingEvent::SelectEventArgs& args) {
    if (args.isSelected)
        OnStepFinished();
}

// Passes the current step on as though it had just come into focus, for a listener that may have
// missed its beginning.
void MapElementTrainingListener::ShowArrowIfKeyMatch() {
    StepFocused({.key = Training::instance()->currentStepKey()});
}

// With no keys of its own, as by default, none_of is true and the listener answers no step.
void MapElementTrainingListener::OnFocusEventHandler(const TrainingStep& step) {
    if (arrowExists || std::ranges::none_of(key, [&](const std::string& own) { return Contains(step.key, own); }))
        return;
    // The step's whole key is stored, not the part that matched, because StepChanged compares it
    // with whole keys.
    stepKey = step.key;
    if (!Contains(step.key, "arrowless"))
        return ShowArrow();
    // An arrowless step just shows the place and is finished at once; other inputs are not
    // disabled.
    CameraFocus();
    OnStepFinished();
}

void MapElementTrainingListener::ShowArrow() {
    DisableAllOtherInputs();
    WorldTrainingListener::ShowArrow();
}

void BuildingTrainingListener::OnStart() {
    node().Get<Building>()->StateChanged.Add(this, &BuildingTrainingListener::Building_StateChanged);
    Training::instance()->OnOpenBuilding.Add(this, &BuildingTrainingListener::TrainingManager_OnOpenBuilding);
    Training::instance()->StepChanged.Add(this, &BuildingTrainingListener::TrainingManager_StepChanged);
    MapElementTrainingListener::OnStart();
}

void BuildingTrainingListener::Building_StateChanged(const BuildingEvent::StateArgs& args) {
    // Going from opening to normal counts only while this building is pointed at.
    if (arrowExists && args.oldState == BuildingState::opening && args.newState == BuildingState::normal)
        OnStepFinished();
}

void BuildingTrainingListener::TrainingManager_OnOpenBuilding(const std::string& kind) {
    const auto building = node().Get<Building>();
    // A building selected already is left alone, so it isn't selected twice.
    if (building->typeString != kind || building->selected())
        return;
    Ulvlogger::Log("open building matched and opening building. building name is: " + kind);
    // Under the lock only a building with an arrow lets itself be selected.
    arrowExists = true;
    building->Select(false);
}

// A step may end without its building being touched, and a left-over arrow would keep that building free.
void BuildingTrainingListener::TrainingManager_StepChanged(const Events::TrainingEventArgs& args) {
    const std::string& ended = args.oldStep->key;
    // The two wheat steps count for whichever building has an arrow, whatever its stepKey.
    const bool pointedForIt = ended == stepKey || ended == "task_produce_wheat" || ended == "wait_collect_wheat";
    // If the new step's focus came first, stepKey already holds the new key and the arrow belongs
    // to that step, so it stays.
    if (!arrowExists || !pointedForIt || ended == args.newStep->key || stepKey == args.newStep->key)
        return;
    HideArrow();
    // While the gate is locked, other inputs stay off though the arrow is gone.
    if (!TouchGate::IsInputLocked())
        EnableOtherInputs();
}

} // namespace marnavo
