/*
 * Connects the elements of the map with focus steps: a matching step gives the element an arrow,
 * and selecting the element finishes the step. A building can also finish it by going from opening
 * to normal, and can be selected on the manager's request. The flag arrowExists runs through all
 * of this: it refuses a second arrow, and it tells whether there is one to take away when the step
 * changes.
 */
#include "progress/training/listeners/MapListeners.h"

#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "map/buildings/Building.h"
#include "progress/training/TrainingManager.h"

namespace marnavo {

MapElementTrainingListener::MapElementTrainingListener(Keys keys) : TrainingFocusListener(std::move(keys)) {
    arrowType = ArrowType::World;
}

void MapElementTrainingListener::OnEnabled() {
    node().Get<MapElement>()->Selected.Add(this, &MapElementTrainingListener::MapElement_Selected);
}

void MapElementTrainingListener::MapElement_Selected(const BuildingEvent::SelectEventArgs& args) {
    if (args.isSelected)
        OnStepFinished();
}

void MapElementTrainingListener::ShowArrowIfKeyMatch() {
    StepFocused({.key = _trainingManager()->currentStepKey()});
}

void MapElementTrainingListener::OnFocusEventHandler(const TrainingStep& step) {
    // A listener's key needs only to occur inside the step's key: "first_hen" would answer to
    // point_first_hen_second.
    if (arrowExists || std::ranges::none_of(key, [&](const std::string& own) { return Contains(step.key, own); }))
        return;
    stepKey = step.key;
    // An arrowless step only moves the camera and is finished at once, without shutting the other
    // inputs.
    if (!Contains(step.key, "arrowless"))
        return ShowArrow();
    CameraFocus();
    OnStepFinished();
}

void MapElementTrainingListener::ShowArrow() {
    DisableAllOtherInputs();
    TrainingFocusListener::ShowArrow();
}

void BuildingTrainingListener::OnStart() {
    node().Get<Building>()->StateChanged.Add(this, &BuildingTrainingListener::Building_StateChanged);
    _trainingManager()->OnOpenBuilding.Add(this, &BuildingTrainingListener::TrainingManager_OnOpenBuilding);
    _trainingManager()->StepChanged.Add(this, &BuildingTrainingListener::TrainingManager_StepChanged);
    MapElementTrainingListener::OnStart();
}

void BuildingTrainingListener::Building_StateChanged(const BuildingEvent::StateArgs& args) {
    // Without an arrow the change belongs to no step of this listener and must not finish one.
    if (arrowExists && args.oldState == BuildingState::opening && args.newState == BuildingState::normal)
        OnStepFinished();
}

void BuildingTrainingListener::TrainingManager_OnOpenBuilding(const std::string& kind) {
    const auto building = node().Get<Building>();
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
    // The arrow that PointAt asks for carries the key of its made-up focus step, while the step
    // that ends is the wheat step itself; stepKey alone would miss it, hence the two names.
    const bool pointedForIt = ended == stepKey || ended == "task_produce_wheat" || ended == "wait_collect_wheat";
    // The arrow stays when the same step is shown again or when the new step is the one it was
    // made for.
    if (!arrowExists || !pointedForIt || ended == args.newStep->key || stepKey == args.newStep->key)
        return;
    HideArrow();
    // Under the lock the other inputs must stay shut, even though the arrow is gone.
    if (!TrainingManager::IsInputLocked())
        EnableOtherInputs();
}

} // namespace marnavo
