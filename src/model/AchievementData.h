#pragma once

#include "model/Requirements.h"

#include <limits>

namespace marnavo {

// One step of an achievement.
struct AchievementInfo {
    // The achievement's name and the step's number: "achievement_great_farmer_3".
    std::string subAchievementKey;
    // What the games service calls it.
    std::string id;
    // The progress that it takes, from the rules. A step that the rules give none is never reached.
    int stepCount = std::numeric_limits<int>::max();
    Outcomes rewards;

    // Counted from 1.
    int index() const;
};

// A ladder of steps. They are reached by progress, and their rewards are collected one by one, in order.
class AchievementData {
public:
    // The names are also the keys of the texts and of the profile's states.
    MARNAVO_NESTED_ENUM(Type, achievement_great_farmer, achievement_great_gardener, achievement_great_animal_keeper,
                        achievement_super_hut, achievement_super_house, achievement_super_palace,
                        achievement_animal_farm, achievement_residency, achievement_delivery_manager,
                        achievement_money_maker, achievement_storage_master, achievement_cargo_delivery_master,
                        achievement_rate, achievement_email);

    Type type;
    // Starts at 0 in each session, and only rises.
    int progress = 0;
    int collectedRewards = 0;
    // Progress has been set in this session.
    bool initialized = false;
    OrderedMap<std::string, AchievementInfo> subAchievements;

    // With all its steps, which have no goals and no rewards yet.
    explicit AchievementData(Type type);

    // Of a type's name or a step's key. Throws std::invalid_argument for anything else.
    static Type GetTypeByKey(std::string_view key);

    int steps() const { return static_cast<int>(subAchievements.size()); }
    // The sprite: "achievement-money-maker".
    std::string icon() const;

    // One more than the steps reached, except that a ladder that is all collected stays at its last step.
    int GetSubAchIndexBasedOnProgress(int amount) const;
    // The step being worked on. Empty when all are reached and not all collected.
    std::string currentKey() const;
    // The next step to collect, or the last when all are collected.
    std::string collectableCurrentKey() const;
    // A step is reached whose reward has not been collected.
    bool hasRewardReady() const;

    bool IsNextAchievement(int index) const { return index - 1 == collectedRewards; }
    bool IsLastAchievement(int index) const { return index == steps() && collectedRewards >= index; }
};

} // namespace marnavo
