#include "base/Format.h"
#include "base/Strings.h"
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

// The profile counts the steps collected, so each is paid once and in its turn.
void CollectAchievementReward(City& city, const GameEvent& event) {
    const std::string& type = event.Text("type");
    const int phase = event.Amount("phase");
    const std::string step = Format("{0}_{1}", type, phase);
    const VariantMap steps = city.Attribute("achievement", "achievements").AsMap();
    const auto isStep = [&](const auto& entry) { return entry.second.AsMap().at("type").AsString() == step; };
    Require(std::ranges::any_of(steps, isStep), "there is no such achievement");
    Require(phase - 1 == ParseInt(city.profile().GetOr(type)).value_or(0), "another step is next to be collected");

    city.Perform("achievement", "OnAchievementRewardCollect", {{"type", step}});
    city.AddToCounter(type, 1);
}

} // namespace

void AddProgress(Handlers& handlers) {
    handlers.events["OnTrainingProceed"] = ReachTutorialStep;
    handlers.events["OnTraining2Proceed"] = FinishLesson;
    handlers.events["OnAchievementRewardCollect"] = CollectAchievementReward;
}

} // namespace marnavo::sandbox
