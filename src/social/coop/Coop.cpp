/*
 * Answers what the player's tribe has scored in a ship event, which reward waits and what a score
 * earns, by combining the event's record, the player's load and the rules' script. The version
 * read from the rules steers the reward questions: 1 looks at the load and the tribe, 2 at the
 * record, and another version gives no checkpoints and no reward items. Whether a reward is
 * uncollected is settled first, because the id, the level figures and the points then describe
 * that reward and not the running event.
 */
#include "social/coop/Coop.h"

#include "base/Format.h"
#include "base/PropertyTable.h"
#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "model/Player.h"
#include "model/Tribe.h"
#include "net/thrift/CoopRecords.h"
#include "net/thrift/LoadRecords.h"
#include "rules/Context.h"
#include "rules/ExecutionContext.h"
#include "rules/ScriptEngine.h"

namespace marnavo {

TribeData* MyTribe() {
    const auto player = Player::instance();
    return player && player->tribe ? player->tribe->tribeData.get() : nullptr;
}

namespace {

LoadData* Loaded() {
    const auto player = Player::instance();
    return player ? player->loadedData.get() : nullptr;
}

Variant Rule(std::string_view name, ExecutionContext&& context) {
    return ScriptEngine::instance()->GetVariable(name, context);
}

} // namespace

Coop::Coop() : data(std::make_shared<CoopData>()) {}

int Coop::version() {
    // A negative value marks the version as not yet read, so the script is asked once and later
    // calls return the stored number. GetUnlockLevel works the same way.
    if (coopVersion < 0) {
        coopVersion = Rule("@coopVersion", ExecutionContext("coop")).AsInt();
        Ulvlogger::Log("Coop version: " + ToString(coopVersion));
    }
    return coopVersion;
}

int Coop::GetUnlockLevel() {
    if (unlockLevel < 0)
        unlockLevel = Rule("@unlockLevel", ExecutionContext("coop")).AsInt();
    return unlockLevel;
}

bool Coop::HasValidId() const {
    return data && data->id != 0;
}

bool Coop::HasUncollectedCoopReward() {
    switch (version()) {
    case 1: {
        const LoadData* loaded = Loaded();
        const std::int64_t points = loaded ? *loaded->uncollectedCoopRewardPoint : 0;
        // Both 0 and -2 mean that nothing waits; other values count as a reward, negative ones
        // such as -1 included.
        return points != 0 && points != -2;
    }
    // A reward waits only while it belongs to another event than the record's. With the record at
    // id 7, a reward assigned to 6 is uncollected, while one assigned to 7 is not, until ResetData
    // sets the id to 0 and the two differ.
    case 2: return data && data->coopReward && data->coopReward->assignedToCoopId != data->id;
    default: return false;
    }
}

CoopRewardData* Coop::UncollectedReward() {
    return HasUncollectedCoopReward() && data && data->coopReward ? data->coopReward.get() : nullptr;
}

// In version 1 the reward is known from the load alone, and the record may have none: then the event's own values.
int Coop::id() {
    if (const CoopRewardData* reward = UncollectedReward())
        return reward->assignedToCoopId;
    return data ? data->id : 0;
}

int Coop::tribesMembersLevelsSum() {
    if (const CoopRewardData* reward = UncollectedReward())
        return reward->tribesMembersLevelsSumOnLastReward;
    return data ? data->tribesMembersLevelsSumOnCoopStart : 0;
}

int Coop::tribesMembersLevelsAvg() {
    if (const CoopRewardData* reward = UncollectedReward())
        return reward->tribesMembersLevelsAvgOnLastReward;
    return data ? data->tribesMembersLevelsAvgOnCoopStart : 0;
}

int Coop::coopPoint() {
    if (AppController::MAP_VISIT())
        return 0;
    // A waiting reward takes precedence over the running event: the live score is used only when
    // the event has an id and nothing is uncollected. Otherwise the reward's points are returned,
    // which in version 2 are 0 if the record has no reward.
    if (HasValidId() && !HasUncollectedCoopReward())
        return CalculateMyTribeCurrentScore();
    return GetUncollectedCoopReward();
}

int Coop::CalculateMyTribeCurrentScore() const {
    const TribeData* tribe = MyTribe();
    if (!data || !tribe || !data->tribesInvolved.IsSet())
        return 0;
    // The tribe is looked up by id among those involved; one that takes no part scores 0, the same
    // as with no record or no tribe. The score is narrowed to 32 bits.
    for (const auto& each : data->tribesInvolved)
        if (each->id == tribe->id)
            return static_cast<std::int32_t>(each->score);
    return 0;
}

int Coop::GetUncollectedCoopReward() {
    if (version() == 1) {
        const LoadData* loaded = Loaded();
        return loaded ? static_cast<std::int32_t>(*loaded->uncollectedCoopRewardPoint) : 0;
    }
    return data && data->coopReward ? data->coopReward->uncollectedScore : 0;
}

std::vector<int> Coop::GetRewardCheckpoints() {
    // Cleared first because the member is refilled on each call; without this the scores would
    // pile up. In version 1 without a tribe the script is not asked, chests stays empty and so
    // does the result.
    rewardCheckpoints.clear();
    Variant chests;
    if (version() == 1 && MyTribe()) {
        ExecutionContext context("coop", this);
        context.Arguments.Set("coopTribesSumLevels", *MyTribe()->sumMembersLevel);
        chests = Rule("@checkpointsScore", std::move(context));
    } else if (version() == 2) {
        chests = Rule("@checkpointsScore2", ExecutionContext("coop", this));
    }
    if (chests.IsMap())
        for (const auto& [name, chest] : chests.AsMap())
            rewardCheckpoints.push_back(chest.AsMap().at("score").AsInt());
    return rewardCheckpoints;
}

int Coop::maxScore() {
    const std::vector<int> checkpoints = GetRewardCheckpoints();
    // Searches for the highest score, so the result does not depend on the order in which the
    // script's map lists the chests. The empty check is needed because std::ranges::max must not
    // be given an empty range.
    return checkpoints.empty() ? 0 : std::ranges::max(checkpoints);
}

std::vector<Requirements> Coop::GetCoopReward(int score) {
    ExecutionContext context("coop", this);
    const char* variable = nullptr;
    if (version() == 1) {
        // The average needs at least one member, so an empty tribe is turned away before the
        // division. With a level sum of 50 and 4 members the script receives 12.5.
        const TribeData* tribe = MyTribe();
        if (!HasValidId() || !tribe || tribe->memberCount == 0)
            return {};
        const int sum = tribe->sumMembersLevel;
        context.Arguments.Set("coopId", data->id);
        context.Arguments.Set("coopPoint", score);
        // In single precision, as the server divides.
        context.Arguments.Set("tribeAverageLevel",
                              static_cast<double>(static_cast<float>(sum) / static_cast<float>(tribe->memberCount)));
        context.Arguments.Set("coopTribesSumLevels", sum);
        variable = "@finalCoopReward";
    } else if (version() == 2) {
        // While an event runs and no reward waits, its chests' tooltip asks what this event's reward would be.
        if (!data || (!data->coopReward && !HasValidId()))
            return {};
        context.Arguments.Set("coopPoint", score);
        context.Arguments.Set("assignedToCoopId", data->coopReward ? data->coopReward->assignedToCoopId : data->id);
        variable = "@finalCoopReward2";
    } else {
        return {};
    }
    const Variant options = Rule(variable, std::move(context));
    std::vector<Requirements> result;
    if (!options.IsMap())
        return result;
    // The outer map holds the options and each inner map the items of one option. The keys of both
    // are dropped and only the order of iteration is kept.
    for (const auto& [name, option] : options.AsMap()) {
        Requirements items;
        for (const auto& [key, item] : option.AsMap())
            items.emplace_back(item.AsMap());
        result.push_back(std::move(items));
    }
    return result;
}

void Coop::ResetData() {
    if (!data)
        return;
    // With id 0 HasValidId turns false, so coopPoint stops reading the live score. The reward in
    // the record is left alone, since version 2 still needs it to report what is uncollected.
    data->id = 0;
    data->startTime = 0;
    data->endTime = 0;
}

Variant Coop::getVariable(std::string_view name) {
    return Context(*this).getVariable(name);
}

void Coop::setVariable(std::string_view name, const Variant& value) {
    Context(*this).setVariable(name, value);
}

const PropertyTable& Coop::properties() const {
    // Built once and shared by all Coop objects, which is why each getter receives the object as
    // an argument and captures nothing. The getters call the methods, so a published id also
    // switches to the reward's event while one waits.
    static const PropertyTable table =
        Publish<Coop>()
            .Property("id", [](Coop& coop) { return coop.id(); })
            .Property("version", [](Coop& coop) { return coop.version(); })
            .Property("coopPoint", [](Coop& coop) { return coop.coopPoint(); })
            .Property("tribesMembersLevelsSum", [](Coop& coop) { return coop.tribesMembersLevelsSum(); })
            .Property("tribesMembersLevelsAvg", [](Coop& coop) { return coop.tribesMembersLevelsAvg(); });
    return table;
}

CoopChestTooltipData::CoopChestTooltipData(const std::vector<int>& scores) {
    // Scores are taken by position, so the caller's order decides which chest gets which: 100,
    // 250, 600 become bronze, silver and golden. With another count all three stay 0.
    if (scores.size() != 3) {
        Ulvlogger::LogWarning("Chest scores is null or it's count != 3");
        return;
    }
    bronzeScore = scores[0];
    silverScore = scores[1];
    goldenScore = scores[2];
}

} // namespace marnavo
