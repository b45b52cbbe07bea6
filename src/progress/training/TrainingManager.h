#pragma once

#include "core/LoadingStateHandler.h"
#include "core/events/Events.h"

namespace marnavo {

// Leads a new player through the steps of the tutorial.
class TrainingManager : public LoadingStateHandler, public Singleton<TrainingManager> {
public:
    Events::TrainingStepChanged StepChanged;
    // The presentation of a level-up has ended.
    Event<> OnLevelupEnds;

    // Whether a manager exists and blocks free input.
    static bool IsInputLocked() { return instance() && instance()->locked(); }
    bool locked() const { return false; }

    std::string currentStepKey() const { return "finished"; }
    // Whether that step lies before the current one.
    bool PassedFrom(const std::string& /*key*/) const { return true; }
    // Finishes the current step if it has that key.
    void OnStepFinished(const std::string& /*key*/) {}
    // Works out the current step from the player's load record.
    void ValidateKey() {}
};

} // namespace marnavo
