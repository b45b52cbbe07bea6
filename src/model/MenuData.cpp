/*
 * Builds the construction menu from the table of buildings and the player's state. Refresh makes
 * an item for each kind that has a menu group, sorts each group and then raises loadComplete;
 * ChangeAvailables later adjusts a group's number without a rebuild. Items ask the rules script
 * only when a value is wanted and cache some of the answers, each for as long as it can hold: the
 * next level until a count changes, the costs for a second.
 */
#include "model/MenuData.h"

#include "base/Format.h"
#include "base/ProcessState.h"
#include "core/AppController.h"
#include "core/UserPrefs.h"
#include "core/time/TimeManagerCore.h"
#include "model/AssetsData.h"
#include "model/Player.h"
#include "model/Requirements.h"
#include "rules/ScriptEngine.h"

namespace marnavo {
namespace {

using Item = std::shared_ptr<MenuBuildingData>;

constexpr int residentialGroup = 0;
constexpr int lastGroupWithBadge = 3;
constexpr Seconds costsStayFresh = 1s;

// Calls read only while the cache is empty. If read throws, the cache stays empty and the next
// call tries again.
template <class Read>
int Cached(std::optional<int>& cache, Read read) {
    if (!cache)
        cache = read();
    return *cache;
}

// A kind whose limit is used up trades its unlock level for the key never. An unlimited kind keeps
// its unlock level even when nextAvailabled gives 0.
int SortKey(const Item& item) {
    const bool usedUp = item->nextAvailabled() == 0 && item->constructionLimit() != ScriptEngine::unlimited;
    return usedUp ? MenuBuildingData::never : item->unlockLevel();
}

// Equals keep the order of the table.
void UnlockedSort(std::vector<Item>& items) {
    // A multimap inserts equal keys in order of arrival, and it works out the key once for each
    // item, where a comparing sort would ask the script again and again.
    std::multimap<int, Item> sorted;
    for (const Item& item : items)
        sorted.emplace(SortKey(item), item);
    items.clear();
    for (const auto& [key, item] : sorted)
        items.push_back(item);
}

} // namespace

MenuBuildingData::MenuBuildingData(const BuildingsRules& rules) : rules(rules) {
    // Empty requirements stand in until costs() first reads the script, so the pointer is not null
    // before then.
    _costs.requirements = std::make_shared<Requirements>();
    // What the script gives for the next level depends on the number built, so any change of a
    // count drops the cached value.
    Player::instance()->buildingCount.CountChanged.Add(this, [this] { _nextAvailabled.reset(); });
}

int MenuBuildingData::unlockLevel() const {
    return ScriptEngine::instance()->GetBuildingUnlockLevel(rules.name);
}

int MenuBuildingData::nextAvailabled() const {
    return Cached(_nextAvailabled,
                  [this] { return ScriptEngine::instance()->GetBuildingAvailabilityLevel(rules.type); });
}

int MenuBuildingData::constructionLimit() const {
    return Cached(_constructionLimit, [this] { return ScriptEngine::instance()->GetNumberOfAvailables(rules.name); });
}

// Kinds outside the residential group give -1 without asking the script.
int MenuBuildingData::populationRatio() const {
    if (rules.menuType != residentialGroup)
        return -1;
    return Cached(_populationRatio, [this] {
        return ScriptEngine::instance()->GetVariable("@populationRatio", ExecutionContext(rules.name)).AsInt();
    });
}

// An unlimited kind shows room for one more than the player has: with 4 built this gives 5.
int MenuBuildingData::totalAvailablesInMyLevel() const {
    return constructionLimit() == ScriptEngine::unlimited ? numExists() + 1 : constructionLimit();
}

// Count throws for a kind that the bank does not hold.
int MenuBuildingData::numExists() const {
    return Player::instance()->buildingCount.Count(rules.type);
}

// They rise with the number built, so they are kept for a second only.
const MenuBuildingData::Costs& MenuBuildingData::costs() const {
    const WallTime now = TimeManagerCore::UtcNow();
    const bool fresh = lastTimeDataCached && now - *lastTimeDataCached <= costsStayFresh;
    // Below the level at which the next one becomes available, the script is not asked and the
    // caller gets what was last read, or the empty costs of a new item. The reference leads to the
    // cache itself, so a later call may change what it shows.
    if (fresh || Player::instance()->level() < nextAvailabled())
        return _costs;

    ExecutionContext context(rules.name);
    context.Arguments.Set("level", 0);
    const auto read = [&](std::string_view name) { return ScriptEngine::instance()->GetVariable(name, context); };
    // The new costs are complete before they replace the old ones, and the time is noted after
    // that. A script error therefore keeps the old costs and does not make them count as fresh.
    _costs = {.xpGain = read("@xpGain").AsInt(),
              .constructionTime = read("@constructionTime").AsInt(),
              .requiredPopulation = read("@requiredPopulation").AsInt(),
              .firstRequiredPopulation = read("@firstRequiredPopulation").AsInt(),
              .requirements = std::make_shared<Requirements>(read("@constructionRequirements").AsMap())};
    lastTimeDataCached = now;
    return _costs;
}

std::string MenuBuildingData::ToString() const {
    return Format("name: {0}, count: {1}, unlockLevel: {2}, constructionTime: {3}, firstRequiredPopulation: {4}, "
                  "requiredPopulation: {5}, populationRatio: {6}",
                  rules.name, numExists(), nextAvailabled(), constructionTime(), firstRequiredPopulation(),
                  requiredPopulation(), populationRatio());
}

Ref<MenuData> MenuData::instance() {
    return ProcessState<MenuData>();
}

void MenuData::Refresh() {
    groups.clear();
    for (const BuildingsRules& rules : AppController::assetsData().buildings) {
        if (rules.menuType < 0)
            continue;
        std::shared_ptr<MenuTypeData>& group = groups[rules.menuType];
        // The group is made before its items are checked, so one whose kinds can never be unlocked
        // is still listed, without items.
        if (!group)
            group = std::make_shared<MenuTypeData>(rules.menuType);
        const Item item = GetMenuItem(rules);
        if (item->unlockLevel() == MenuBuildingData::never)
            continue;
        group->items.push_back(item);
        group->numAvailables += item->numAvailables();
    }
    for (const auto& [number, group] : groups)
        UnlockedSort(group->items);
    // Raised after the sorting, so listeners find the groups finished.
    loadComplete.Raise(nullptr);
}

std::vector<std::shared_ptr<MenuTypeData>> MenuData::GetTypes() const {
    std::vector<std::shared_ptr<MenuTypeData>> types;
    for (const auto& [number, group] : groups)
        types.push_back(group);
    return types;
}

std::shared_ptr<MenuTypeData> MenuData::Find(int group) const {
    const auto found = groups.find(group);
    return found == groups.end() ? nullptr : found->second;
}

std::shared_ptr<MenuBuildingData> MenuData::GetMenuItem(const BuildingsRules& rules) {
    const auto item = std::make_shared<MenuBuildingData>(rules);
    // The level is compared first, so the bank is asked only about kinds that unlock at the
    // player's present level.
    const bool justUnlocked = item->unlockLevel() == Player::instance()->level() && item->numExists() == 0;
    if (justUnlocked && rules.menuType >= 0 && rules.menuType <= lastGroupWithBadge) {
        // The key exists from a level-up until the player has looked at the group.
        const auto badge =
            static_cast<UserPrefs::prefKey>(static_cast<int>(UserPrefs::prefKey::new_badge_0) + rules.menuType);
        if (UserPrefs::HasKey(badge))
            UserPrefs::SetInt(badge, 1);
    }
    return item;
}

// A group that is not in the menu is ignored and raises no event. The change may be negative, and
// the items stay as they are.
void MenuData::ChangeAvailables(int group, int change) {
    if (const auto found = Find(group)) {
        found->numAvailables += change;
        loadComplete.Raise(nullptr);
    }
}

} // namespace marnavo
