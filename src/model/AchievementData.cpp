/*
 * Works out where a player stands on an achievement's ladder of steps. The constructor makes the
 * steps with numbered keys, and the step number is later read back from the key's last digit. Two
 * counters drive the rest: progress decides which steps are reached, and collectedRewards decides
 * which one may be collected next.
 */
#include "model/AchievementData.h"

#include "base/Format.h"
#include "base/Strings.h"

namespace marnavo {
namespace {

// How many steps each ladder has. What each step takes comes with its reward from the rules, which the server pays by.
int StepsOf(AchievementData::Type type) {
    using enum AchievementData::Type;
    switch (type) {
    case achievement_great_farmer:
    case achievement_great_gardener:
    case achievement_great_animal_keeper:
    case achievement_delivery_manager:
    case achievement_money_maker:
    case achievement_storage_master:
    case achievement_cargo_delivery_master: return 4;
    case achievement_super_hut:
    case achievement_super_house:
    case achievement_super_palace:
    case achievement_animal_farm:
    case achievement_residency: return 3;
    case achievement_rate:
    case achievement_email: return 1;
    }
    return 0;
}

bool EndsWithDigit(std::string_view key) {
    return !key.empty() && key.back() >= '0' && key.back() <= '9';
}

} // namespace

int AchievementInfo::index() const {
    // Reads a single digit, so a ladder can have at most nine steps. A key without a number counts
    // as step 1.
    return EndsWithDigit(subAchievementKey) ? subAchievementKey.back() - '0' : 1;
}

AchievementData::AchievementData(Type type) : type(type) {
    for (int step = 1; step <= StepsOf(type); ++step) {
        const std::string key = Format("{0}_{1}", EnumName(type), step);
        subAchievements.Set(key, {.subAchievementKey = key, .id = key});
    }
}

AchievementData::Type AchievementData::GetTypeByKey(std::string_view key) {
    // Cuts off the underscore and the digit: "achievement_great_farmer_3" becomes
    // "achievement_great_farmer", while a plain type name is parsed as it is.
    if (const auto type = ParseEnum<Type>(EndsWithDigit(key) ? key.substr(0, key.size() - 2) : key))
        return *type;
    throw std::invalid_argument(Format("No achievement has the key '{0}'", key));
}

std::string AchievementData::icon() const {
    return Replace(EnumName(type), "_", "-");
}

// With goals of 10, 50, 100 and 500, an amount of 60 reaches steps 1 and 2 and gives 3. An amount
// of 500 gives 5, which is no step, until all four rewards are collected; then it gives 4.
int AchievementData::GetSubAchIndexBasedOnProgress(int amount) const {
    int index = 1;
    for (const auto& [key, step] : subAchievements)
        if (step.stepCount <= amount)
            index = std::max(index, IsLastAchievement(step.index()) ? step.index() : step.index() + 1);
    return index;
}

std::string AchievementData::currentKey() const {
    const int current = GetSubAchIndexBasedOnProgress(progress);
    for (const auto& [key, step] : subAchievements)
        if (step.index() == current)
            return key;
    return {};
}

std::string AchievementData::collectableCurrentKey() const {
    // With one reward collected this finds step 2, since 2 - 1 == 1. With all collected no step is
    // next, and the last one matches instead.
    for (const auto& [key, step] : subAchievements)
        if (IsNextAchievement(step.index()) || IsLastAchievement(step.index()))
            return key;
    return {};
}

bool AchievementData::hasRewardReady() const {
    const AchievementInfo* next = subAchievements.Find(collectableCurrentKey());
    // The collectable key stays on the last step after everything is collected, so the count must
    // be compared too, or that reward would seem ready again.
    return next && collectedRewards < steps() && progress >= next->stepCount;
}

} // namespace marnavo
