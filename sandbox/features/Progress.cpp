#include "base/Arithmetic.h"
#include "base/Format.h"
#include "base/Strings.h"
#include "sandbox/features/Features.h"

namespace marnavo::sandbox {
namespace {

constexpr std::string_view furthestStepKey = "sandbox.furthestStep";
// Set once the server counts what the achievements count itself.
constexpr std::string_view countedKey = "sandbox.countsAchievements";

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

// The rules' entry of the step, such as "achievement_great_farmer_3": its goal and its reward.
VariantMap StepOfRules(City& city, const std::string& step) {
    for (const auto& [position, entry] : city.Attribute("achievement", "achievements").AsMap())
        if (entry.AsMap().at("type").AsString() == step)
            return entry.AsMap();
    Require(false, "there is no such achievement");
    return {};
}

int HighestLevel(const City& city, std::initializer_list<MapElementType> kinds) {
    int highest = 0;
    for (const BuildingData* building : city.buildings())
        if (std::ranges::find(kinds, static_cast<MapElementType>(building->type)) != kinds.end())
            highest = std::max(highest, *building->level);
    return highest;
}

int CountOfKinds(const City& city, bool (*isCounted)(MapElementType)) {
    return static_cast<int>(std::ranges::count_if(city.buildings(), [&](const BuildingData* building) {
        return isCounted(static_cast<MapElementType>(building->type));
    }));
}

bool IsPen(MapElementType kind) {
    return kind == MapElementType::cow || kind == MapElementType::goat || kind == MapElementType::hen;
}

// The client's residence buildings are the kinds numbered 600 to 699.
bool IsResidence(MapElementType kind) {
    return static_cast<int>(kind) / 100 == 6;
}

// What the server has counted toward the achievement itself, by the same measure as the client's progress. Only the
// rating is the client's word: the server can't see it.
int ProgressOf(City& city, std::string_view type) {
    using enum MapElementType;
    const auto made = [&](const char* factory) { return city.Tallied(Format("productionCount.{0}", factory)); };
    if (type == "achievement_great_farmer")
        return made("farm");
    if (type == "achievement_great_gardener")
        return made("garden");
    if (type == "achievement_great_animal_keeper")
        return WrappingAdd(WrappingAdd(made("cow"), made("goat")), made("hen"));
    if (type == "achievement_super_hut")
        return HighestLevel(city, {hut, smallHut});
    if (type == "achievement_super_house")
        return HighestLevel(city, {house, smallHouse});
    if (type == "achievement_super_palace")
        return HighestLevel(city, {palace, smallPalace});
    if (type == "achievement_animal_farm")
        return CountOfKinds(city, IsPen);
    if (type == "achievement_residency")
        return CountOfKinds(city, IsResidence);
    if (type == "achievement_delivery_manager")
        return city.Tallied("totalDelivered.orders");
    if (type == "achievement_money_maker")
        return city.Tallied("metric.totalGold") / 1000;
    if (type == "achievement_storage_master")
        return city.stockCapacity();
    if (type == "achievement_cargo_delivery_master")
        return city.Tallied("totalDelivered.caravans");
    if (type == "achievement_rate")
        return ParseInt(city.profile().GetOr("flag.rate")).value_or(0);
    if (type == "achievement_email")
        return city.data().emailAddress.empty() ? 0 : 1;
    Require(false, "there is no such achievement");
    return 0;
}

// The server counts the steps collected, so each is paid once and in its turn, and pays one only when its own count
// has reached the goal that the rules give it, which the client shows.
void CollectAchievementReward(City& city, const GameEvent& event) {
    const std::string& type = event.Text("type");
    const int phase = event.Amount("phase");
    const std::string step = Format("{0}_{1}", type, phase);
    const VariantMap entry = StepOfRules(city, step);
    Require(phase - 1 == city.Tallied(type), "another step is next to be collected");
    const Variant* goal = entry.Find("goal");
    Require(goal != nullptr, Format("the rules give {0} no goal", step));
    const int progress = ProgressOf(city, type);
    Require(progress >= goal->AsInt(), Format("{0} takes {1}, and {2} is counted", step, goal->AsInt(), progress));

    city.Perform("achievement", "OnAchievementRewardCollect", {{"type", step}});
    city.SetTally(type, phase);
}

// The counts that the achievements pay by and that the client keeps copies of: what was made, delivered and earned,
// and the steps collected of each achievement.
std::vector<std::string> CountedKeys(City& city) {
    std::vector<std::string> keys{"totalDelivered.orders", "totalDelivered.caravans", "metric.totalGold"};
    for (const char* factory : {"farm", "garden", "cow", "goat", "hen"})
        keys.push_back(Format("productionCount.{0}", factory));
    for (const auto& [position, entry] : city.Attribute("achievement", "achievements").AsMap()) {
        const std::string& step = entry.AsMap().at("type").AsString();
        if (const std::string type = step.substr(0, step.rfind('_')); std::ranges::find(keys, type) == keys.end())
            keys.push_back(type);
    }
    return keys;
}

// Before the server counted them itself, it kept the production counts in the client's keys, and the steps collected
// had only those. A city that an older sandbox stored takes them over once, as it is first opened, before the client
// can write them again. Then, and at every opening, the copies are set to the server's own counts: a client that wrote
// one shows at its next load the progress that the server pays by.
void SettleCounts(City& city) {
    const bool older = !city.profile().contains(countedKey);
    for (const std::string& key : CountedKeys(city)) {
        const int copy = ParseInt(city.profile().GetOr(key)).value_or(0);
        if (older && copy > city.Tallied(key))
            city.SetTally(key, copy);
        else if (copy != city.Tallied(key))
            city.profile().Set(key, ToString(city.Tallied(key)));
    }
    city.profile().Set(countedKey, "1");
}

} // namespace

void AddProgress(Handlers& handlers) {
    handlers.events["OnTrainingProceed"] = ReachTutorialStep;
    handlers.events["OnTraining2Proceed"] = FinishLesson;
    handlers.events["OnAchievementRewardCollect"] = CollectAchievementReward;
    handlers.opened.push_back(SettleCounts);
}

} // namespace marnavo::sandbox
