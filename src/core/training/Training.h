#pragma once

#include "core/LoadingStateHandler.h"
#include "core/events/BuildingEvent.h"
#include "core/events/Events.h"
#include "core/training/TrainingStep.h"

namespace marnavo {

// The step tutorial as every folder sees it: where it stands, what it points at and says, and the level-ups that
// its queue gives their turn. The training manager implements it.
class Training : public LoadingStateHandler, public Singleton<Training> {
public:
    // Around reading the steps from the rules; LoadComplete also follows a check of the stored step.
    Events::LoadStartHandler LoadStart;
    Events::LoadCompleteHandler LoadComplete;
    // Carries only the key.
    Event<const TrainingStep&> OnFocusEvent;
    // The step, and whether another dialog follows it.
    Event<const TrainingStep&, bool> OnDialogEvent;
    // The name of a kind of building.
    Event<const std::string&> OnOpenBuilding;
    // After every OnStepFinished, also one that changed nothing. Both steps are always there.
    Events::TrainingStepChanged StepChanged;
    Event<> OnLevelupStarts;
    // The player has confirmed the level-up popup.
    Event<> OnLevelupEnds;

    virtual std::string currentStepKey() const = 0;
    // Whether that step lies before the current one.
    virtual bool PassedFrom(const std::string& key) const = 0;
    // Finishes the current step if it has that key.
    virtual void OnStepFinished(std::string key) = 0;
    // Works out the current step from the player's load record.
    virtual void ValidateKey() = 0;
    virtual void SendStepToServer() = 0;
    // Each building reports its changes of state here, which may end a step that waits for them.
    virtual void BuildingStateChangeHandler(Building* building, const BuildingEvent::StateArgs& args) = 0;
};

} // namespace marnavo
