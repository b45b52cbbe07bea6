#pragma once

#include "base/Clock.h"
#include "core/events/Events.h"
#include "model/BuildingsRules.h"

#include <map>
#include <optional>

namespace marnavo {

class Requirements;

// One kind in the build menu. Its numbers come from the rules script when they are first asked for.
class MenuBuildingData : public Object {
public:
    // An unlock level that keeps a kind out of the menu.
    static constexpr int never = 1000;

    explicit MenuBuildingData(const BuildingsRules& rules);

    const BuildingsRules& rules;

    int unlockLevel() const;
    // The first level, up to 15 ahead, at which one more can be built; 0 when there is none.
    int nextAvailabled() const;
    // -1 for no limit.
    int constructionLimit() const;
    // -1 for whatever is no house.
    int populationRatio() const;

    // Without a limit, one more than there are.
    int totalAvailablesInMyLevel() const;
    int numExists() const;
    int numAvailables() const { return totalAvailablesInMyLevel() - numExists(); }
    bool availabled() const { return numAvailables() > 0; }
    bool unlockedButNotAvailabled() const { return totalAvailablesInMyLevel() > 0 && !availabled(); }

    // These are zero or empty while the player is below `nextAvailabled`.
    int xpGain() const { return costs().xpGain; }
    int constructionTime() const { return costs().constructionTime; }
    int requiredPopulation() const { return costs().requiredPopulation; }
    int firstRequiredPopulation() const { return costs().firstRequiredPopulation; }
    const std::shared_ptr<Requirements>& constructionRequirements() const { return costs().requirements; }

    std::string ToString() const;

private:
    struct Costs {
        int xpGain = 0;
        int constructionTime = 0;
        int requiredPopulation = 0;
        int firstRequiredPopulation = 0;
        std::shared_ptr<Requirements> requirements;
    };

    const Costs& costs() const;

    mutable std::optional<int> _nextAvailabled;
    mutable std::optional<int> _constructionLimit;
    mutable std::optional<int> _populationRatio;
    mutable Costs _costs;
    mutable std::optional<WallTime> lastTimeDataCached;
};

// One group of the menu.
struct MenuTypeData {
    int type = 0;
    // How many more of its kinds can be built now.
    int numAvailables = 0;
    // By unlock level, with those that are used up at the end.
    std::vector<std::shared_ptr<MenuBuildingData>> items;
};

struct SubBuildingMenuTabData {
    int subMenuIndex_Aka_Type = 0;
    int tabIndex = 0;
    int numAvailablesForTab = 0;
};

// What the build menu offers. It outlives restarts, and is as of the last Refresh.
class MenuData : public Object {
public:
    static Ref<MenuData> instance();

    // A group's count has changed. The sender is null.
    Events::LoadCompleteHandler loadComplete;

    void Refresh();
    // In the order of their numbers.
    std::vector<std::shared_ptr<MenuTypeData>> GetTypes() const;
    // Null when there is no such group.
    std::shared_ptr<MenuTypeData> Find(int group) const;
    // Also lights the group's "new" badge for a kind that this level has unlocked.
    static std::shared_ptr<MenuBuildingData> GetMenuItem(const BuildingsRules& rules);

    // A building of the group was placed on the map, or taken off it.
    void AddElement(int group) { ChangeAvailables(group, -1); }
    void RemoveElement(int group) { ChangeAvailables(group, 1); }

private:
    void ChangeAvailables(int group, int change);

    std::map<int, std::shared_ptr<MenuTypeData>> groups;
};

} // namespace marnavo
