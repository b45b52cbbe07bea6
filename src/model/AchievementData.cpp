#include "model/AchievementData.h"

#include "base/Format.h"
#include "base/Strings.h"

namespace marnavo {
namespace {

// The games service has the same numbers.
std::vector<int> GPGSAchievementsStepCounts(AchievementData::Type type) {
    using enum AchievementData::Type;
    switch (type) {
    case achievement_great_farmer: return {25, 200, 10'000, 100'000};
    case achievement_great_gardener: return {25, 100, 2'000, 20'000};
    case achievement_great_animal_keeper: return {50, 200, 5'000, 50'000};
    case achievement_super_hut:
    case achievement_super_house:
    case achievement_super_palace: return {2, 5, 10};
    case achievement_animal_farm: return {5, 25, 50};
    case achievement_residency: return {10, 25, 60};
    case achievement_delivery_manager: return {25, 200, 2'000, 10'000};
    case achievement_money_maker: return {100, 1'000, 10'000, 100'000};
    case achievement_storage_master: return {30, 80, 200, 400};
    case achievement_cargo_delivery_master: return {1, 20, 200, 1'000};
    case achievement_rate:
    case achievement_email: return {1};
    }
    return {};
}

bool EndsWithDigit(std::string_view key) {
    return !key.empty() && key.back() >= '0' && key.back() <= '9';
}

} // namespace

int AchievementInfo::index() const {
    return EndsWithDigit(subAchievementKey) ? subAchievementKey.back() - '0' : 1;
}

AchievementData::AchievementData(Type type) : type(type) {
    for (const int stepCount : GPGSAchievementsStepCounts(type)) {
        const std::string key = Format("{0}_{1}", EnumName(type), steps() + 1);
        subAchievements.Set(key, {.subAchievementKey = key, .id = key, .stepCount = stepCount});
    }
}

AchievementData::Type AchievementData::GetTypeByKey(std::string_view key) {
    if (const auto type = ParseEnum<Type>(EndsWithDigit(key) ? key.substr(0, key.size() - 2) : key))
        return *type;
    throw std::invalid_argument(Format("No achievement has the key '{0}'", key));
}

std::string AchievementData::icon() const {
    return Replace(EnumName(type), "_", "-");
}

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
    for (const auto& [key, step] : subAchievements)
        if (IsNextAchievement(step.index()) || IsLastAchievement(step.index()))
            return key;
    return {};
}

bool AchievementData::hasRewardReady() const {
    const AchievementInfo* next = subAchievements.Find(collectableCurrentKey());
    return next && collectedRewards < steps() && progress >= next->stepCount;
}

} // namespace marnavo
