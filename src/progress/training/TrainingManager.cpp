/*
 * Leads the player through the tutorial's steps and gives level-ups their turn between them.
 * StartTutorial() fixes the order: the steps and `stepKey` are settled first, because the run
 * count, the language question and the queue read them. After that OnStepFinished() drives the
 * flow: Advance() picks the next key, reports it and queues the step, and
 * TrainingQueueMoveToNext() shows it. Level-ups pass through the same queue, and nothing leaves it
 * while one is running.
 */
#include "progress/training/TrainingManager.h"

#include "base/Strings.h"
#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "core/analytics/Analytics.h"
#include "core/resources/ResourceManager.h"
#include "jshost/JsScript.h"
#include "model/Player.h"
#include "net/NetworkManager.h"
#include "platform/KeyValueStore.h"
#include "platform/Platform.h"
#include "progress/training/TrainingManager2.h"
#include "progress/training/TutorialCity.h"
#include "rules/ScriptEngine.h"
#include "ui/GUIUtils.h"
#include "ui/buttons/ButtonInteractionSetter.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/PopupManager.h"

namespace marnavo {
namespace {

constexpr char lastStepKey[] = "finished";
constexpr Seconds sendDelay = 0.03s;

bool TutorialIsOff() {
    return AppController::skipTraining() || AppController::MAP_VISIT();
}

// Needs a bundle version of at least three numeric parts: "4.12.3" gives 4, 12 and 3, while "4.12"
// throws at the third lookup.
ExecutionContext VersionedTutorialLogic() {
    const std::vector<std::string> version = Split(AppController::bundleVersion(), ".");
    ExecutionContext context("tutorialLogic");
    context.Arguments["clientVersionMajor"] = ParseInt(version.at(0)).value();
    context.Arguments["clientVersionMinor"] = ParseInt(version.at(1)).value();
    context.Arguments["clientVersionBuild"] = ParseInt(version.at(2)).value();
    return context;
}

bool AsksForLanguage() {
    constexpr char formula[] = "language_popup_on_start";
    try {
        return ScriptEngine::instance()->EvaluateFormula(formula).AsBool();
    } catch (const std::exception&) {
        Ulvlogger::LogWarningFormat("The '{0}' key not found script engine", formula);
        return true;
    }
}

} // namespace

bool TrainingManager::Holds(TouchAct act) const {
    if (act != TouchAct::actFreely)
        return false;
    const auto* step = data.steps.Find(stepKey);
    if (TutorialIsOff() || !step)
        return false;
    // A dialog step holds free input even when it is not locked; a `wait` or `task` step does so
    // only with `locked` set.
    const bool leavesThePlayerFree =
        (*step)->type == TrainingStep::Types::wait || (*step)->type == TrainingStep::Types::task;
    return (*step)->locked || !leavesThePlayerFree;
}

void TrainingManager::SetAllInputsEnabled(bool enabled) {
    if (enabled)
        GUIUtils::buttonInteractionSetter().EnableDisabledButtons();
    else
        GUIUtils::buttonInteractionSetter().DisableAllButtons();
}

// Strictly before: with the current step at index 3, a key at 2 is passed and one at 3 is not.
// While the tutorial is off, any key counts as passed.
bool TrainingManager::PassedFrom(const std::string& key) const {
    return TutorialIsOff() || data.IndexOf(key) < data.IndexOf(stepKey);
}

Task<> TrainingManager::OnMapLoaded() {
    const JsValue enabled = co_await JsScript::SeasonPassController::isSesonPassEnable();
    Ulvlogger::LogFormat("season pass situation for the tutorial: {0}", enabled.ToBoolean());
}

Task<> TrainingManager::OnLoaderKilled() {
    if (AppController::MAP_VISIT())
        co_return;
    // Comes before the check for `skipTraining`, because level-ups need this queue even when the
    // tutorial is skipped.
    _player()->LevelUp.Add(this, &TrainingManager::AddLevelupToQueue);
    if (!AppController::skipTraining())
        co_await StartTutorial();
    // The last session may have ended between the experience and the popup.
    if (HasEarnedALevel())
        AddLevelupToQueue();
}

Task<> TrainingManager::StartTutorial() {
    LoadFromScript();
    ResourceManager::InstantiatePrefab("TasksOverlay_Group", PrefabType::others, false, tasksOverlayParent);
    NumRunUpdate();
    co_await AwaitLanguageChoice();
    ListenToCity();
    trainingQueue.push_back({TrainingType::tutorial, stepKey});
    TrainingQueueMoveToNext();
    startUpEvents.emplace(data, runs);
    TrainingManager2::instance()->Init();
}

void TrainingManager::LoadFromScript() {
    LoadStart.Raise(this);
    ExecutionContext context = VersionedTutorialLogic();
    data = TrainingData::CreateData(_scriptEngine()->GetVariable("@tutorialStepsForVersion", context),
                                    _scriptEngine()->GetVariable("@tutorialEvents", context));
    ValidateKey();
}

// Turns the player's stored key into a listed step: an empty key gives the first step, an unknown
// one the last. A stored "finished" is first swapped for the step that FirstUnlockStep() names, if
// there is one.
void TrainingManager::ValidateKey() {
    if (!hasSteps())
        return;
    const std::string stored = _player()->GetTutorKey();
    const std::string wanted = stored == lastStepKey ? TutorialCity::FirstUnlockStep().value_or(stored) : stored;
    const auto step = wanted.empty() ? data.traningSteps.front() : data.steps.GetOr(wanted, data.traningSteps.back());
    stepKey = step->key;
    if (wanted != stored)
        ScheduleSendStep();
    // A step with `loadSkip` is not resumed; the player goes on from the key named there.
    if (!step->loadSkip.empty()) {
        stepKey = step->loadSkip;
        ScheduleSendStep();
    }
    LoadComplete.Raise(this);
}

void TrainingManager::NumRunUpdate() {
    KeyValueStore& preferences = Platform::instance().preferences();
    // With 4 stored, a start that finds input locked leaves 4, and any other start stores 5.
    runs = preferences.GetInt("numberOfRuns") + (locked() ? 0 : 1);
    preferences.SetInt("numberOfRuns", runs);
}

Task<> TrainingManager::AwaitLanguageChoice() {
    if (!AsksForLanguage() || PassedFrom("first_welcome_player_dialog"))
        co_return;
    const Ref<BasePopup> popup = _popupManager()->Add(PopupType::selectLanguage, AnyMap{{"overlayEnabled", false}});
    while (popup && _popupManager()->IsListed(popup))
        co_await Delay(250ms);
}

// The key is read when the timer fires, not here. If ValidateKey() schedules two sends, both carry
// the final key.
void TrainingManager::ScheduleSendStep() {
    After(sendDelay, [this] { SendStepToServer(); });
}

void TrainingManager::SendStepToServer() {
    if (hasSteps())
        _networkManager()->AddEvent("OnTrainingProceed", StringMap{{"step", stepKey}});
}

// Needs at least one step, as it falls back on the last. Of five steps, index 1 leads to index 2,
// while index 4 has no successor and yields its own key again. A current key missing from the list
// also leads to the last step, except for the two farm keys.
std::string TrainingManager::nextStepKey() const {
    const int index = data.IndexOf(stepKey);
    if (index < 0 && (stepKey == "point_second_farm" || stepKey == "point_third_farm"))
        return "wait_collect_wheat";
    const bool hasNext = index >= 0 && index + 1 < CountOf(data.traningSteps);
    return (hasNext ? data.traningSteps[index + 1] : data.traningSteps.back())->key;
}

bool TrainingManager::nextStepIsDialog() const {
    if (!trainingQueue.empty() && !Contains(trainingQueue.front().key, "dialog"))
        return false;
    return StepOrBlank(nextStepKey())->type == TrainingStep::Types::dialog;
}

// Does not return null: an unlisted key gets a new step that holds just that key, so callers can
// read its fields unchecked.
std::shared_ptr<TrainingStep> TrainingManager::StepOrBlank(const std::string& key) const {
    const auto step = data.steps.GetOr(key);
    return step ? step : std::make_shared<TrainingStep>(TrainingStep{.key = key});
}

// `key` must be a copy: FinishCurrentStep() passes `stepKey` itself, which Advance() overwrites
// before the old step is looked up. A key other than the current one moves nothing, yet
// StepChanged is still raised.
void TrainingManager::OnStepFinished(std::string key) {
    if (hasSteps() && key == stepKey)
        Advance();
    StepChanged.Raise(this, {.oldStep = StepOrBlank(key), .newStep = StepOrBlank(stepKey)});
}

// `lastStepKey` is the parameter here and hides the constant "finished" of the same name. An empty
// one finishes the current step.
void TrainingManager::GoToNextStep(std::string lastStepKey) {
    if (!lastStepKey.empty())
        stepKey = std::move(lastStepKey);
    FinishCurrentStep();
}

void TrainingManager::Advance() {
    SetAllInputsEnabled(true);
    SendFinishedStepToAnylytics(stepKey);
    stepKey = nextStepKey();

    ExecutionContext proceed("player", _player(), "OnTrainingProceed");
    proceed.Arguments["step"] = stepKey;
    _scriptEngine()->FireEvent(proceed);

    const auto step = GetCurrentStep();
    // Only primary steps and "finished" are saved and sent; the event above tells the script
    // engine of the others too.
    if ((step && step->isPrimary) || stepKey == lastStepKey) {
        Platform::instance().preferences().SetString("tute_step_" + EnumName(AppController::connection()), stepKey);
        ScheduleSendStep();
    }

    // A step that ended while it waited behind a level-up is not shown any more.
    std::erase_if(trainingQueue, [](const auto& item) { return item.type == TrainingType::tutorial; });
    if (step)
        trainingQueue.push_back({TrainingType::tutorial, stepKey});
    TrainingQueueMoveToNext();
}

// Advance() does not wait for this, so the key is a copy that outlasts the change of `stepKey`. An
// answer that is not a boolean counts as no.
Task<> TrainingManager::SendFinishedStepToAnylytics(std::string key) {
    const JsValue answer = co_await JsScript::Analytics::ShouldSendStepFinishedToAnalytics(key);
    if (!answer.IsBoolean())
        co_return;
    Ulvlogger::LogFormat("step finished with name {0} and shouldSendToAnalytics {1}", key, answer.AsBoolean());
    if (answer.AsBoolean())
        Analytics::LogEvent("Tutorial Steps", {{"StepName", key}});
}

void TrainingManager::TrainingQueueMoveToNext() {
    if (levelup != LevelupPhase::none)
        return;
    traningQueueIsInProcess = false;
    if (trainingQueue.empty())
        return;
    // Taken out before anything is shown, because ShowStep() may finish the step and come back
    // into this method.
    const TrainingQueueData item = std::move(trainingQueue.front());
    trainingQueue.pop_front();

    // With three level-ups queued for one level, the first is shown; the later ones are skipped
    // once no level is owed, and the item behind them moves up.
    if (item.type == TrainingType::levelup) {
        // Every gain of experience queues one while the first is still waiting.
        if (HasEarnedALevel())
            ShowLevelUPAnimation();
        else
            TrainingQueueMoveToNext();
        return;
    }
    // Set first: a step may finish at once, and then the flag belongs to the one after it.
    const auto step = StepOrBlank(item.key);
    traningQueueIsInProcess = step->locked;
    ShowStep(*step);
    if (MayLevelUpNow())
        TrainingQueueMoveToNext();
}

} // namespace marnavo
