// The season's quests of features/quests.table. The bundle counts the same events into the same profile keys, so a
// load shows the client what it showed before. A reward is granted once, and only when its quest has reached its
// target.

#include "base/Format.h"
#include "base/Strings.h"
#include "sandbox/features/Features.h"

namespace marnavo::sandbox {
namespace {

std::string QuestKey(int season, std::string_view quest, std::string_view what) {
    return Format("sandbox.quests.{0}.{1}.{2}", season, quest, what);
}

bool IsQuest(City& city, const std::string& quest) {
    return city.IsA(quest, "quest");
}

int Progress(City& city, int season, const std::string& quest) {
    return ParseInt(city.profile().GetOr(QuestKey(season, quest, "progress"))).value_or(0);
}

bool Collected(City& city, int season, const std::string& quest) {
    return city.profile().contains(QuestKey(season, quest, "collected"));
}

bool Earned(City& city, int season, const std::string& quest) {
    return Progress(city, season, quest) >= city.Attribute(quest, "target").AsInt();
}

void Count(City& city, std::string_view type, const GameEvent& event) {
    const int season = RegisteredSeason(city);
    if (season == 0)
        return;
    for (const std::string& quest : city.rules().GetAllInstancesOfModel("quest")) {
        const std::string product =
            city.HasOwnAttribute(quest, "product") ? city.Attribute(quest, "product").AsString() : "";
        if (city.Attribute(quest, "eventType").AsString() != type ||
            (!product.empty() && event.TextOr("product") != product))
            continue;
        if (!Earned(city, season, quest) && !Collected(city, season, quest))
            city.AddToCounter(QuestKey(season, quest, "progress"), 1);
    }
}

void CollectReward(City& city, const GameEvent& event) {
    const std::string& quest = event.Text("questId");
    const int season = RegisteredSeason(city);
    Require(season > 0, "the player takes part in no season");
    Require(IsQuest(city, quest), "there is no such quest");
    Require(Earned(city, season, quest), "the quest has not reached its target");
    Require(!Collected(city, season, quest), "the quest's reward has been collected");
    city.profile().Set(QuestKey(season, quest, "collected"), "1");
    AddPassCurrency(city, city.Attribute(quest, "reward").AsInt());
}

// The sample game's quests are never locked, so there is nothing to unlock.
void Unlock(City& city, const GameEvent& event) {
    Require(IsQuest(city, event.Text("questId")), "there is no such quest");
    Require(false, "the quest is not locked");
}

} // namespace

int RegisteredSeason(City& city) {
    return ParseInt(city.profile().GetOr("seasonpass.version")).value_or(0);
}

void AddPassCurrency(City& city, int amount) {
    city.AddToCounter(PassCurrencyKey(RegisteredSeason(city)), amount);
}

void AddQuests(Handlers& handlers) {
    handlers.events["OnQuestRewardCollected"] = CollectReward;
    handlers.events["OnQuestUnlock"] = Unlock;
    handlers.applied.push_back(Count);
}

} // namespace marnavo::sandbox
