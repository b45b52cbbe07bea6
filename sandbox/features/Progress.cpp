#include "sandbox/features/Features.h"

namespace marnavo::sandbox {
namespace {

// The client may report a step more than once, and its reward is given only on arriving there.
void ReachTutorialStep(City& city, const GameEvent& event) {
    const std::string& step = event.Text("step");
    if (*city.data().tutorStep == step)
        return;
    city.data().tutorStep = step;
    city.Perform("player", "OnTrainingProceed", {{"step", step}});
}

void FinishLesson(City& city, const GameEvent& event) {
    city.profile().Set("lesson." + event.Text("step"), "done");
}

} // namespace

void AddProgress(Handlers& handlers) {
    handlers.events["OnTrainingProceed"] = ReachTutorialStep;
    handlers.events["OnTraining2Proceed"] = FinishLesson;
}

} // namespace marnavo::sandbox
