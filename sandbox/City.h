#pragma once

#include "model/MapElementType.h"
#include "model/ResourceType.h"
#include "net/thrift/CityRecords.h"
#include "net/thrift/LoadRecords.h"
#include "rules/ExecutionContext.h"
#include "rules/IContext.h"
#include "rules/ScriptEvaluator.h"

#include <set>

namespace marnavo::sandbox {

using Goods = OrderedMap<ResourceType, int>;

// A list of the rules script whose entries are [name: ..., value: ...].
Goods ToGoods(const Variant& list);

// Refuses the running event or request unless the condition holds.
void Require(bool condition, std::string_view otherwise);
ResourceType ItemNamed(std::string_view name);

// The values of a record's `status`.
enum BuildingStatus : int { normal = 0, underConstruction = 1, opening = 2 };
enum SlotStatus : int { free = 0, waiting = 1, busy = 2, storageReady = 4, storageFree = 5 };

// The tiles of the map, from (0, 0) to (width - 1, height - 1).
struct MapArea {
    int width = 0;
    int height = 0;
    // The kinds that stay where the city's plan put them, such as the highway: the client moves none of them.
    std::set<int> fixedKinds;

    bool Holds(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
};

// One player's state, which is simply the record that a load sends, seen through the rules script.
// It is the script's "_player" for as long as it is used.
class City : public IContext {
public:
    City(std::shared_ptr<LoadData> data, ScriptEvaluator& rules, MapArea map = {});

    // What the events applied to this city hand back to the player with the reply to their batch, such as the goods
    // of a load that came too late for its slot. Not stored.
    Goods handedBack;

    LoadData& data() const { return *record; }
    StringMap& profile() const { return record->settingsData->settingsData; }
    void AddToCounter(std::string_view profileKey, int amount);
    // A count that decides what the player gets, or that others see, is kept under "sandbox." and the key. The
    // client's own key beside it is its copy, which it may write: it follows the same steps and decides nothing.
    void Tally(std::string_view profileKey, int amount);
    int Tallied(std::string_view profileKey) const;
    void SetTally(std::string_view profileKey, int value);

    // Coins, gems, experience and stock

    int Count(ResourceType item) const;
    // A rise of the coins is tallied as coins made, "metric.totalGold", as the client counts them.
    void Add(ResourceType item, int amount);
    // Refused when the player has too little.
    void Take(ResourceType item, int amount);
    int stockSize() const;
    int stockCapacity();

    // Buildings

    std::vector<BuildingData*> buildings() const;
    // Null when there is none. A building made since the last load also answers to the client's temporary id.
    BuildingData* FindBuilding(std::int64_t id) const;
    BuildingData* FindBuilding(MapElementType kind) const;
    FactoryData* FindFactory(const BuildingData& building) const;
    // Gives it a real id, puts it in the list of its family, and equips a factory with its slots.
    BuildingData& AddBuilding(MapElementType kind, int x, int y, int level);
    // Refuses a place where a building of that kind would not stand wholly on the map.
    void RequireOnMap(std::string_view kind, int x, int y);
    // Refuses a place off the map or on another element for the building, which may already stand elsewhere.
    void RequireRoom(const BuildingData& building, int x, int y);
    // Refuses a move of a fixed element, and one that would put it on another.
    void RequireMovable(const BuildingData& building, int x, int y);
    void RemoveBuilding(const BuildingData& building);
    // Never handed out twice in one city.
    std::int64_t NewId();

    // The rules

    ScriptEvaluator& rules();
    bool IsA(std::string_view instance, std::string_view model);
    Variant Attribute(std::string_view instance, std::string_view name, VariantMap arguments = {});
    // Whether the instance names the attribute itself; an empty cell of a table leaves it out.
    bool HasOwnAttribute(std::string_view instance, std::string_view name);
    Variant Attribute(BuildingData& building, std::string_view name);
    // Runs the action's check and then its event. Refused when either says no.
    void Perform(BuildingData& building, std::string_view action, VariantMap arguments = {});
    void Perform(std::string_view instance, std::string_view action, VariantMap arguments = {});
    // With another object than the player as the target, such as a tribe.
    void Perform(std::string_view instance, IContext& target, std::string_view action, VariantMap arguments = {});
    // The client reports no level-up: both sides draw it from the experience.
    void CatchUpLevel();

    Variant getVariable(std::string_view name) override;
    void setVariable(std::string_view name, const Variant& value) override;

private:
    void Perform(ExecutionContext context, VariantMap arguments);
    int population();

    std::shared_ptr<LoadData> record;
    ScriptEvaluator& evaluator;
    MapArea map;
};

} // namespace marnavo::sandbox
