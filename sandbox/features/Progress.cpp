#include "base/Format.h"
#include "base/Strings.h"
#include "sandbox/features/Features.h"

namespace marnavo::sandbox {
namespace {

constexpr std::string_view furthestStepKey = "sandbox.furthestStep";

// The place of the step in the tutorial, or -1.
int StepNumber(City& city, std::string_view step) {
    const VariantMap steps = city.Attribute("tutorialLogic", "tutorialSteps").AsMap();
    int number = 0;
    for (const auto& [position, entry] : steps) {
        if (entry.AsMap().at("key").AsString() == step)
            return number;
        ++number;
    }
    return -1;
}

// A load resumes at the last primary step, so the client may report a step more than once, and go back. A step's
// reward is given only on first reaching it.
void ReachTutorialStep(City& city, const GameEvent& event) {
    const std::string& step = event.Text("step");
    const int number = StepNumber(city, step);
    Require(number >= 0, "the tutorial has no such step");
    const int furthest =
        ParseInt(city.profile().GetOr(furthestStepKey)).value_or(StepNumber(city, *city.data().tutorStep));
    city.data().tutorStep = step;
    if (number <= furthest)
        return;
    city.profile().Set(furthestStepKey, ToString(number));
    city.Perform("player", "OnTrainingProceed", {{"step", step}});
}

void FinishLesson(City& city, const GameEvent& event) {
    city.profile().Set("lesson." + event.Text("step"), "done");
}

// The server counts the steps collected, so each is paid once and in its turn. The client keeps the same count under
// the achievement's own key, and the highest of the two stands: a data folder from before the server's count had only
// that one, and a client that sets its copy back gains nothing by it.
void CollectAchievementReward(City& city, const GameEvent& event) {
    const std::string& type = event.Text("type");
    const int phase = event.Amount("phase");
    const std::string step = Format("{0}_{1}", type, phase);
    const VariantMap steps = city.Attribute("achievement", "achievements").AsMap();
    const auto isStep = [&](const auto& entry) { return entry.second.AsMap().at("type").AsString() == step; };
    Require(std::ranges::any_of(steps, isStep), "there is no such achievement");
    const int collected = std::max(city.Tallied(type), ParseInt(city.profile().GetOr(type)).value_or(0));
    Require(phase - 1 == collected, "another step is next to be collected");

    city.Perform("achievement", "OnAchievementRewardCollect", {{"type", step}});
    city.SetTally(type, phase);
}

} // namespace

void AddProgress(Handlers& handlers) {
    handlers.events["OnTrainingProceed"] = ReachTutorialStep;
    handlers.events["OnTraining2Proceed"] = FinishLesson;
    handlers.events["OnAchievementRewardCollect"] = CollectAchievementReward;
}

} // namespace marnavo::sandbox
