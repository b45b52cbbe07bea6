#pragma once

#include "core/events/BuildingEvent.h"
#include "core/events/Events.h"
#include "core/events/FactoryEvent.h"
#include "core/events/NetEvent.h"
#include "core/input/TouchGate.h"
#include "core/training/Training.h"
#include "progress/training/StartUpEventManager.h"
#include "progress/training/TrainingData.h"
#include "ui/screens/ScreenEvent.h"

#include <deque>

namespace marnavo {

class MentorPopup;
class Overlay;
struct NetworkEvent;

// Leads a new player through the steps of the tutorial. Its queue also gives every level-up its turn, for the whole
// of the game: the player's level rises here.
class TrainingManager : public Training, public Singleton<TrainingManager>, public TouchGate::Holder {
public:
    using Singleton<TrainingManager>::instance;

    Ref<Node> tasksOverlayParent;
    // What dims the map behind the settings screen.
    Ref<Overlay> overlay;

    // Whether this or the bundle's tutorial blocks free input.
    static bool IsInputLocked() { return TouchGate::IsInputLocked(); }
    bool locked() const { return IsInputLocked(); }
    // The current step holds free input.
    bool Holds(TouchAct act) const override;
    static void SetAllInputsEnabled(bool enabled);

    // Without steps until the loading page has gone, and for good during a visit or with `skipTraining`.
    const TrainingData& trainingData() const { return data; }
    // How many times the game was started with the tutorial out of the way.
    int numRun() const { return runs; }

    std::string currentStepKey() const override { return stepKey; }
    // Null while there are no steps.
    std::shared_ptr<TrainingStep> GetCurrentStep() const { return data.steps.GetOr(stepKey); }
    bool PassedFrom(const std::string& key) const override;

    void OnStepFinished(std::string key) override;
    // Goes on with the step after that one.
    void GoToNextStep(std::string lastStepKey);
    void ValidateKey() override;
    void SendStepToServer() override;

    void AddLevelupToQueue();
    bool awaitsLevelupConfirmation() const { return levelup == LevelupPhase::shown; }
    void LevelupController_OnAnimationCompleted();

    void BuildingStateChangeHandler(Building* building, const BuildingEvent::StateArgs& args) override;
    void ProduceWheatShowTrainingIndicatorIfNecessary();

protected:
    Task<> OnMapLoaded() override;
    Task<> OnLoaderKilled() override;

private:
    enum class TrainingType { tutorial, levelup };
    enum class LevelupPhase { none, shown, confirmed };
    struct TrainingQueueData {
        TrainingType type;
        std::string key;
    };

    bool hasSteps() const { return !data.traningSteps.empty(); }
    Task<> StartTutorial();
    void LoadFromScript();
    void NumRunUpdate();
    Task<> AwaitLanguageChoice();
    void ScheduleSendStep();

    std::string nextStepKey() const;
    bool nextStepIsDialog() const;
    std::shared_ptr<TrainingStep> StepOrBlank(const std::string& key) const;
    void FinishCurrentStep() { OnStepFinished(stepKey); }
    void Advance();
    Task<> SendFinishedStepToAnylytics(std::string key);
    void TrainingQueueMoveToNext();

    // TrainingManagerSteps.cpp: what each kind of step shows
    void ShowStep(const TrainingStep& step);
    void ClearScreenFor(const TrainingStep& step);
    void Present(const TrainingStep& step);
    void DialogEventFire(const TrainingStep& step);
    void OpenPopup();
    void OpenNamePopup();
    void SelectName_Accepthandler() { OnStepFinished("select_name"); }
    void OpenInvitationPopup();
    void Invitation_AcceptHandler();

    // TrainingManagerTriggers.cpp: what finishes a step without a listener
    void ListenToCity();
    void BeginWait(const std::string& key);
    void NetworkManager_EventAddedHandler(const NetEvent::NetworkEventAddedArgs& args);
    // Counts the event if the current step counts such.
    bool IsEndedBy(const NetworkEvent& event);
    void NetworkManager_EventAddedHandlerForSingleFactories(const NetEvent::NetworkEventAddedArgs& args);
    void SingleFactories_ConstructionStateChange(const BuildingEvent::StateArgs& args);
    void Hen_WorkingStateChange(const FactoryEvent::FactoryStateArgs& args);
    void Navigator_OnPushHandler(const ScreenEvent::Args& args);
    void Navigator_OnPopHandler(const ScreenEvent::Args& args);
    void ReturnToProperStep();
    void PointAtNextFarmSoon();
    void PointAtNextFarm();
    void PointAt(Building& farm);
    void TileTouchHandler_OnMapElementSelectHandler(const BuildingEvent::MapElementSelectEventArgs& args);

    // TrainingManagerLevelUp.cpp
    bool HasEarnedALevel() const;
    bool MayLevelUpNow() const;
    void HoldMap(bool held);
    void ShowLevelUPAnimation();
    void ShowLevelupPopup();
    void LevelupPopup_Closed();
    void EndLevelup();

    TrainingData data;
    std::optional<StartUpEventManager> startUpEvents;
    std::string stepKey;
    int runs = 0;
    Ref<MentorPopup> dialog;
    // The kind whose construction ended last, until a step has waited for it.
    std::string latestBuiltBuilding;
    OrderedMap<std::string, int> stepDoneCount;

    std::deque<TrainingQueueData> trainingQueue;
    // The item that is shown has not let go of the queue yet.
    bool traningQueueIsInProcess = false;
    // Nothing leaves the queue during a level-up.
    LevelupPhase levelup = LevelupPhase::none;
};

} // namespace marnavo
