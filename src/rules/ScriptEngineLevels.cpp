// The answers of ScriptEngine that depend on the player's level.

#include "base/ScopeGuard.h"
#include "base/Ulvlogger.h"
#include "core/AppController.h"
#include "model/AssetsData.h"
#include "model/Player.h"
#include "net/thrift/ScriptRecords.h"
#include "rules/ScriptEngine.h"

namespace marnavo {
namespace {

// Levels searched beyond the player's own: at level 10 the search covers 10 to 25.
constexpr int nextBuildingsInConstructionMenu = 15;

// A level comes from outside and may stand at either end of the range, where a plain sum would overflow.
int LevelPlus(int level, int steps) {
    using Limits = std::numeric_limits<int>;
    // The sum is made in 64 bits and then clamped, so the lowest int minus 1 stays the lowest int.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{level} + steps, Limits::min(), Limits::max()));
}

} // namespace

// Script formulas read the level from the player, so the player is moved to the asked level for
// one read. Code that runs during the read sees the changed level.
int ScriptEngine::ReadAtLevel(std::string_view attribute, std::string_view instance, int level) {
    Player& player = *_player();
    // Must be made before SetLevel, since it captures the actual level at this point. As a scope
    // guard it also restores the level when the script throws.
    const ScopeGuard restore([&player, actual = player.level()] { player.SetLevel(actual); });
    player.SetLevel(level);
    return GetVariable(attribute, ExecutionContext(instance)).AsInt();
}

int ScriptEngine::GetNumberOfAvailables(std::string_view instance) {
    return GetVariable("@constructionLimit", ExecutionContext(instance)).AsInt();
}

int ScriptEngine::GetNumberOfAvailablesUntilLevel(MapElementType kind, int level) {
    return ReadAtLevel("@constructionLimit", EnumName(kind), level);
}

OrderedMap<MapElementType, int> ScriptEngine::GetUnlockBuildingsInLevel(int level) {
    OrderedMap<MapElementType, int> gained;
    for (const BuildingsRules& building : AppController::assetsData().buildings) {
        const int now = GetNumberOfAvailables(building.name);
        // With a limit of 2 now and 5 at the asked level, the kind is entered with 3. A kind that
        // gains nothing is left out of the map.
        const int then = GetNumberOfAvailablesUntilLevel(building.type, level);
        if (now < then)
            gained.Set(building.type, then - now);
    }
    return gained;
}

OrderedMap<MapElementType, int> ScriptEngine::GetAvailableBuildingsInLevel(int level) {
    OrderedMap<MapElementType, int> gained;
    for (const BuildingsRules& building : AppController::assetsData().buildings) {
        // A building that unlocks later is skipped before its limits are read, which spares two
        // changes of the player's level.
        if (GetBuildingUnlockLevel(building.name) > level)
            continue;
        const int before = GetNumberOfAvailablesUntilLevel(building.type, LevelPlus(level, -1));
        const int at = GetNumberOfAvailablesUntilLevel(building.type, level);
        if (before < at)
            gained.Set(building.type, at - before);
    }
    return gained;
}

// Found levels are cached by instance name, so the script is asked once for each. A missing
// instance is not cached, so it is looked up and warned about again on every call.
int ScriptEngine::GetBuildingUnlockLevel(const std::string& instance) {
    if (const int* known = buildingUnlockLevelsCache.Find(instance))
        return *known;
    const script::Instance* found = FindInstance(instance);
    if (!found) {
        Ulvlogger::LogWarning("Could not find unlock level for building : " + instance);
        return 0;
    }
    // Only the instance's own attributes count here. One whose model alone sets unlockLevel gets
    // 1.
    const bool hasOwn =
        std::ranges::any_of(found->attributes, [](const auto& each) { return each->name == "unlockLevel"; });
    const int level = hasOwn ? GetVariable("@unlockLevel", ExecutionContext(instance)).AsInt() : 1;
    buildingUnlockLevelsCache.Set(instance, level);
    return level;
}

std::vector<std::string> ScriptEngine::GetUnlockProductsInLevel(int level) {
    std::vector<std::string> products = GetAllInstancesOfModel("product");
    // Removes the products of every other level, earlier ones included, and keeps the rest in
    // script order.
    std::erase_if(products, [&](const std::string& product) {
        return GetVariable("@unlockLevel", ExecutionContext(product)).AsInt() != level;
    });
    return products;
}

int ScriptEngine::GetBuildingAvailabilityLevel(MapElementType kind) {
    const int owned = _player()->buildingCount.Count(kind);
    const int current = _player()->level();
    const int last = LevelPlus(current, nextBuildingsInConstructionMenu);
    for (int level = current;; ++level) {
        // Unlimited needs its own test: it is -1, and no owned count is below that.
        if (const int limit = GetNumberOfAvailablesUntilLevel(kind, level); limit == unlimited || owned < limit)
            return level;
        // Tested after the limit, so the last level is still tried, and before the increment, so a
        // level at the top of int does not overflow.
        if (level >= last)
            return 0;
    }
}

int ScriptEngine::GetMinXpForPlayerLevel(int level) {
    // A level starts where the one before it ends: for level 5 this is maxXp read at level 4.
    // Level 1 has none before it and starts at 0.
    return level == 1 ? 0 : ReadAtLevel("@maxXp", "player", LevelPlus(level, -1));
}

} // namespace marnavo
