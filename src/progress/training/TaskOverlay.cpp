/*
 * Shows the banner of the current task step and decides when the task is done. A step change
 * stores the step's key and starts the delay before the banner. Network events are matched with
 * the goals and counted by task, while a level-up can finish the task or jump past it. These paths
 * report to the training manager, and the banner follows when the step changes.
 */
#include "progress/training/TaskOverlay.h"

#include "engine/tween/Animator.h"
#include "engine/widgets/GraphicGroup.h"
#include "model/Player.h"
#include "net/NetworkManager.h"
#include "net/ObservableNetworkEvent.h"
#include "progress/training/TrainingManager.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/Navigator.h"
#include "ui/skin/Skin.h"
#include "ui/skin/Unfolding.h"

namespace marnavo {
namespace {

// An event counts when its type matches and the named parameter has the given value. `target` is
// the number of such events that the task needs.
struct Goal {
    std::string_view task;
    std::string_view event;
    std::string_view parameter;
    std::string_view value;
    int target = 1;
};

// A task may have several rows. For task_build_residency, starting a smallHut or upgrading one
// will do, and both add to the same count because counts are kept by task.
constexpr Goal goals[] = {
    {"task_produce_egg", "OnCollect", "product", "egg"},
    {"task_collect_wheat", "OnCollect", "product", "wheat", 3},
    {"task_produce_wheat", "OnCreateProductStarted", "product", "wheat", 3},
    {"task_build_cow", "OnCreateStarted", "building", "cow"},
    {"task_open_cow", "OnOpen", "building", "cow"},
    {"task_build_residency", "OnCreateStarted", "building", "smallHut"},
    {"task_build_residency", "OnUpgrade", "building", "smallHut"},
    {"task_open_residency", "OnOpen", "building", "smallHut"},
    {"task_pass_order_wheat", "OnCompleteOrder", "requirement", "wheat"},
    {"task_sell_egg", "OnCompleteOrder", "requirement", "egg"},
};

// A player who reaches `level` during the task has outgrown it, and goes on after the step `past`.
struct Shortcut {
    std::string_view task;
    int level;
    std::string_view past;
};

constexpr Shortcut shortcuts[] = {
    {"task_produce_egg", 3, "wait_level_up_2to3"},
    {"task_collect_wheat", 3, "wait_level_up_2to3"},
    {"task_produce_wheat", 3, "wait_level_up_2to3"},
    {"task_sell_egg", 3, "wait_level_up_2to3"},
    {"task_pass_order_wheat", 4, "wait_level_up_3to4"},
    {"task_build_cow", 5, "checkpoint_rise_population"},
    {"task_open_cow", 5, "checkpoint_rise_population"},
    {"task_build_residency", 5, "checkpoint_rise_population"},
    {"task_open_residency", 5, "checkpoint_rise_population"},
};

void BuildTasksOverlay(Node& root) {
    using namespace skin;
    auto& overlay = root.Add<TaskOverlay>();
    RectOf(root).Stretch();
    // A node of its own under the root, so that it can be switched off without touching the root,
    // which carries the overlay.
    overlay.shelf = Area(root, "shelf").Fill();
    Node& banner = Row(*overlay.shelf, "task", {.padding = {36, 18}, .surface = Surface::parchment})
                       .Width(940)
                       .At(Anchor::top, {0, -150});
    Icon(banner, "icon", "icon-task", 88);
    overlay.message = Paragraph(banner, "message").Width(750);
    banner.Add<GraphicGroup>().takesTouches = false;

    overlay.animator = Unfolding(root, banner);
}

const Template tasksOverlay("others", "TasksOverlay_Group", BuildTasksOverlay);

} // namespace

void TaskOverlay::OnStart() {
    _trainingManager()->StepChanged.Add(this, &TaskOverlay::FollowCurrentStep);
    _networkManager()->EventAdded.Add(this, &TaskOverlay::NetworkManager_EventAdded);
    // After the manager's own handler, which has queued the level-up by then.
    _player()->LevelUp.Add(this, &TaskOverlay::Player_LevelUp);
    // The subscription reports later changes only; a step that is already running is picked up
    // here.
    FollowCurrentStep();
    StandAsideWhenCovered();
    EveryFrame([this] { StandAsideWhenCovered(); });
}

void TaskOverlay::StandAsideWhenCovered() {
    const Ref<Navigator> screens = _navigator();
    const Ref<PopupManager> popups = _popupManager();
    // A navigator or popup manager that doesn't exist counts as covering nothing.
    shelf->SetActive(!(screens && screens->IsAnyScreenOpen()) && !(popups && !popups->openPopups().empty()));
}

void TaskOverlay::FollowCurrentStep() {
    const auto step = _trainingManager()->GetCurrentStep();
    // The same step again leaves the banner and its timer alone; going on would fold the banner
    // and start the delay anew.
    if (step && step->key == taskKey)
        return;
    // Has to come before the new key is stored, because it clears taskKey.
    Hide();
    if (!step || step->type != TrainingStep::Types::task)
        return;
    // Set at once and not after the delay, so events that arrive before the banner appears already
    // count.
    taskKey = step->key;
    pendingShow = After(step->delay, [this] { Show(); });
}

void TaskOverlay::Show() {
    message->SetText(true, taskKey);
    animator->SetFloat("state", 1);
    _trainingManager()->ProduceWheatShowTrainingIndicatorIfNecessary();
}

void TaskOverlay::Hide() {
    taskKey.clear();
    // Otherwise the timer of a step that has been left could still bring up the banner.
    pendingShow.Cancel();
    animator->SetFloat("state", 0);
}

void TaskOverlay::NetworkManager_EventAdded(const NetEvent::NetworkEventAddedArgs& args) {
    const NetworkEvent& event = *args.nevent;
    const auto* goal = std::ranges::find_if(goals, [&](const Goal& goal) {
        return goal.task == taskKey && goal.event == *event.type &&
               goal.value == event.parameters.GetOr(goal.parameter);
    });
    // The count rises only for a matching goal. For task_collect_wheat the first two collections
    // leave 1 and 2, and the third reaches the target of 3 and finishes the step.
    if (goal != std::end(goals) && ++taskDoneCount[taskKey] >= goal->target)
        _trainingManager()->OnStepFinished(taskKey);
}

void TaskOverlay::Player_LevelUp() {
    const auto* shortcut = std::ranges::find(shortcuts, taskKey, &Shortcut::task);
    // Tests the level after the current one. During task_sell_egg, level() of 2 gives 3, which
    // meets the shortcut's 3 and jumps; level() of 1 gives 2 and stays.
    if (shortcut != std::end(shortcuts) && _player()->level() + 1 >= shortcut->level)
        _trainingManager()->GoToNextStep(std::string(shortcut->past));
    else if (taskKey == "task_levelup_first" || taskKey == "task_levelup_second")
        _trainingManager()->OnStepFinished(taskKey);
}

} // namespace marnavo
