/*
 * Links the game to the tutorial that the script bundle runs. OnLoaderKilled() asks the bundle
 * whether that tutorial is on, and if so passes touches and a regular pulse to it. Init() may run
 * many times; it leads to StartBundleTutorial(), which starts the bundle and then forwards network
 * events and screen pushes. The way back is properties(), which publishes this object's members by
 * name.
 */
#include "progress/training/TrainingManager2.h"

#include "base/PropertyTable.h"
#include "base/Ulvlogger.h"
#include "core/InputManager.h"
#include "core/resources/ResourceManager.h"
#include "core/time/TimeManager.h"
#include "hud/UIController.h"
#include "jshost/JsScript.h"
#include "net/NetworkManager.h"
#include "net/ObservableNetworkEvent.h"
#include "progress/seasonpass/SeasonPassController.h"
#include "progress/training/TrainingManager.h"
#include "rules/ScriptEngine.h"
#include "ui/screens/Navigator.h"

namespace marnavo {
namespace {

using Bundle = JsScript::TutorialController;

constexpr int screenClearDelayMilliseconds = 2;

// Gives a screen push the same shape as a network event, so one listener in the bundle takes both.
// Only the type and the parameters vary; the other fields are fixed.
void ForwardEvent(const std::string& type, const StringMap& parameters) {
    Bundle::tutorialEventListener(AnyMap{{"Type", type},
                                         {"Timestamp", 0},
                                         {"Parameters", parameters},
                                         {"SequenceNumber", 0},
                                         {"instant", false},
                                         {"sentCallback", nullptr},
                                         {"receivedCallback", nullptr}});
}

} // namespace

Task<> TrainingManager2::OnLoaderKilled() {
    // Guards only what is attached below: TrainingManager::StartTutorial() calls Init() without
    // asking this.
    if (!co_await isTutorial2Enabled())
        co_return;
    Ulvlogger::Log("TrainingManager2: TutorialV2 experience is enabled.");
    ResourceManager::InstantiatePrefab("LessonHint_Group", PrefabType::others, false, hintsParent);
    _inputManager()->Began.Add(this, &TrainingManager2::ForwardTouchDown);
    _inputManager()->Ended.Add(this, &TrainingManager2::ForwardTouchUp);
    _timeManager()->SecondPulse.Add(this, &TrainingManager2::ForwardHeartbeat);
    _trainingManager()->OnLevelupEnds.Add(this, &TrainingManager2::Init);
    if (const auto season = SeasonPassController::instance())
        season->OnSeasonpassRegistered.Add(this, &TrainingManager2::OnSeasonPassRegistered);
    co_await Bundle::syncWithOldTutorial();
}

// Detaches three of the listeners. Network events, screen pushes and the restart after a level-up
// still get through.
void TrainingManager2::finished() {
    _inputManager()->Began.Remove(this, &TrainingManager2::ForwardTouchDown);
    _inputManager()->Ended.Remove(this, &TrainingManager2::ForwardTouchUp);
    _timeManager()->SecondPulse.Remove(this, &TrainingManager2::ForwardHeartbeat);
}

void TrainingManager2::Init() {
    // The screen may clear after this object has gone, so the callback holds a Ref and checks it
    // instead of using a bare `this`.
    const auto start = [self = Ref(this)] {
        if (self)
            self->StartBundleTutorial();
    };
    UIController::instance()->RequestActionWhenScreenIsClear(start, screenClearDelayMilliseconds);
}

Task<> TrainingManager2::StartBundleTutorial() {
    // Awaited first, so that these two listeners send the bundle nothing before its start is done.
    co_await Bundle::initAsync();
    // Init() runs again after a level-up or a season pass registration. With a plain Add, a second
    // run would forward each event twice.
    _networkManager()->EventAdded.AddIfAbsent(this, &TrainingManager2::ForwardGameEvent);
    _navigator()->OnPush.AddIfAbsent(this, &TrainingManager2::ForwardScreenPush);
    Ulvlogger::Log("TrainingManager2 initialized!");
}

// Stricter than isTutorial2Enabled(): an answer of 1 or "yes" is not a boolean and means inactive
// here, while ToBoolean() makes it true there.
Task<bool> TrainingManager2::isActive() {
    const JsValue answer = co_await Bundle::isActiveAsync();
    co_return answer.IsBoolean() && answer.AsBoolean();
}

Task<bool> TrainingManager2::isTutorial2Enabled() {
    co_return (co_await Bundle::isEnabledAsync()).ToBoolean();
}

void TrainingManager2::ForwardTouchDown() {
    Bundle::touchDownAsync();
}

void TrainingManager2::ForwardTouchUp() {
    Bundle::touchUpAsync();
}

void TrainingManager2::ForwardHeartbeat() {
    Bundle::heartbeatAsync();
}

void TrainingManager2::ForwardGameEvent(const NetEvent::NetworkEventAddedArgs& args) {
    ForwardEvent(args.nevent->type, args.nevent->parameters);
}

void TrainingManager2::ForwardScreenPush(const ScreenEvent::Args& args) {
    ForwardEvent("OnNavigatorPush", {{"type", EnumName(args.type)}});
}

// Walks the steps in their listed order and stops at whichever key comes first. With steps a, b, c
// and `key` b, a `tutorKey` of a gives false, while b or c gives true. An unlisted `tutorKey`
// gives true if `key` is listed; if neither is, the answer is false.
bool TrainingManager2::hasPassedOldTutorial(const std::string& key, const std::string& tutorKey) const {
    const Variant steps = _scriptEngine()->GetVariable("@tutorialSteps", ExecutionContext("tutorialLogic"));
    for (const auto& [position, step] : steps.AsMap()) {
        const std::string stepKey = step.AsMap().at("key").AsString();
        if (stepKey == key || stepKey == tutorKey)
            return stepKey == key;
    }
    return false;
}

// The range takes in its start but not its end: from b to d, the keys b and c lie inside and d
// does not.
bool TrainingManager2::isInMiddleOldTutorial(const std::string& startKey, const std::string& endKey,
                                             const std::string& tutorKey) const {
    return hasPassedOldTutorial(startKey, tutorKey) && !hasPassedOldTutorial(endKey, tutorKey);
}

const PropertyTable& TrainingManager2::properties() const {
    using Self = TrainingManager2;
    // Built once, on the first call, and shared from then on. The strings are the names that
    // scripts use, so a renamed member must keep its string.
    static const PropertyTable table =
        Publish<Self>()
            .Property("locked", &Self::locked)
            .Property("lockedByActions", [](Self& self) { return self.actionsLock.held; })
            .Property("lockedByScript", [](Self& self) { return self.scriptLock.held; })
            .Property("isAnimationDialogPresent", &Self::isAnimationDialogPresent)
            .Property("lastPointerKey", &Self::lastPointerKey)
            .Property("networkEventsLocked", &Self::networkEventsLocked)
            .Method("Init", &Self::Init)
            .Method("OnSeasonPassRegistered", &Self::OnSeasonPassRegistered)
            .Method("isActive", &Self::isActive)
            .Method("isTutorial2Enabled", &Self::isTutorial2Enabled)
            .Method("finished", &Self::finished)
            .Method("showPointer", &Self::showPointer)
            .Method("hidePointer", &Self::hidePointer)
            .Method("showDialog", &Self::showDialog)
            .Method("showAnimationDialog", &Self::showAnimationDialog)
            .Method("waitSeconds", &Self::waitSeconds)
            .Method("flush", &Self::flush)
            .Method("showHint", &Self::showHint)
            .Method("hideHint", &Self::hideHint)
            .Method("deselectEverything", &Self::deselectEverything)
            .Method("closeAllPopupsAndScreens", &Self::closeAllPopupsAndScreens)
            .Method("seasonPassScreenOpen", &Self::seasonPassScreenOpen)
            .Method("openPiggyBankInfo", &Self::openPiggyBankInfo)
            .Method("zoomTo", &Self::zoomTo)
            .Method("moveCameraToBuilding", &Self::moveCameraToBuilding)
            .Method("showOnScreenAlert", &Self::showOnScreenAlert)
            .Method("lockMapClick", &Self::lockMapClick)
            .Method("unlockMapClick", &Self::unlockMapClick)
            .Method("disableNetworkFlush", &Self::disableNetworkFlush)
            .Method("enableNetworkFlush", &Self::enableNetworkFlush)
            .Method("hasPassedOldTutorial", &Self::hasPassedOldTutorial)
            .Method("isInMiddleOldTutorial", &Self::isInMiddleOldTutorial);
    return table;
}

} // namespace marnavo
