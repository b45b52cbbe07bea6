/*
 * Wraps the saved record of one player's city and lets the game's script rules read and change it.
 * The city is itself the script's context for the player: getVariable and setVariable translate
 * script names into the record's fields, and BuildingVariables does so for a single building.
 * Attribute asks the rules for a value and Perform runs one of their actions, both through
 * rules(), which first makes this city the evaluator's player. What is not allowed throws a
 * Refusal from Require, and nothing here undoes changes made before it.
 */
#include "sandbox/City.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "net/thrift/HarborRecords.h"
#include "net/thrift/ScriptRecords.h"
#include "sandbox/Http.h"
#include "sandbox/features/Features.h"

#include <array>

namespace marnavo::sandbox {
namespace {

constexpr std::string_view lastIdKey = "sandbox.lastId";

// Tally and SetTally write both this key and the plain one, but Tallied reads only this one, so a
// change to the plain key alone does not alter the result.
std::string TallyKey(std::string_view profileKey) {
    return "sandbox." + std::string(profileKey);
}

std::string KindName(const BuildingData& building) {
    return EnumName(static_cast<MapElementType>(building.type));
}

// A building as the script's target.
class BuildingVariables : public IContext {
public:
    explicit BuildingVariables(BuildingData& building) : building(building) {}

    Variant getVariable(std::string_view name) override {
        if (name == "level")
            return *building.level;
        return name == "status" ? Variant(building.status) : Variant();
    }

    // Only the level can be assigned; other names are ignored.
    void setVariable(std::string_view name, const Variant& value) override {
        if (name == "level")
            building.level = value.AsInt();
    }

private:
    BuildingData& building;
};

// The item that a variable of the player counts.
std::optional<ResourceType> CountedItem(std::string_view variable) {
    // "storage.x" means the item named x. Pearls and league points have other names in the script
    // than in the enum, while money and xp have the same in both. Other names give none, and the
    // caller then tries its own.
    constexpr std::string_view stock = "storage.";
    if (variable.starts_with(stock))
        return ParseEnum<ResourceType>(variable.substr(stock.size()));
    if (variable == "pearl")
        return ResourceType::gem;
    if (variable == "leaguePoints")
        return ResourceType::leaguePoint;
    return variable == "money" || variable == "xp" ? ParseEnum<ResourceType>(variable) : std::nullopt;
}

// Numbered downwards from `firstId`, as the client numbers those of a new factory.
std::vector<std::shared_ptr<QueueData>> NewSlots(int count, int firstId, SlotStatus status) {
    // A count of 3 from -101 gives the ids -101, -102 and -103; a count of 0 or less gives no
    // slots.
    std::vector<std::shared_ptr<QueueData>> slots;
    for (int index = 0; index < count; ++index)
        slots.push_back(std::make_shared<QueueData>(firstId - index, status));
    return slots;
}

} // namespace

Goods ToGoods(const Variant& list) {
    Goods goods;
    // An item listed twice is added up, and an unknown name is refused by ItemNamed.
    for (const auto& [position, entry] : list.AsMap())
        goods[ItemNamed(entry.AsMap().at("name").AsString())] += entry.AsMap().at("value").AsInt();
    return goods;
}

// The text is built before the call, even when the condition holds, so whatever it is made from
// must be valid in both cases.
void Require(bool condition, std::string_view otherwise) {
    if (!condition)
        throw Refusal(409, std::string(otherwise));
}

ResourceType ItemNamed(std::string_view name) {
    const auto item = ParseEnum<ResourceType>(name);
    Require(item.has_value(), Format("there is no item {0}", name));
    return *item;
}

City::City(std::shared_ptr<LoadData> data, ScriptEvaluator& rules, MapArea map)
    : record(std::move(data)), evaluator(rules), map(map) {}

void City::AddToCounter(std::string_view profileKey, int amount) {
    // A count that is missing or not a number starts from 0.
    profile().Set(profileKey, std::to_string(WrappingAdd(ParseInt(profile().GetOr(profileKey)).value_or(0), amount)));
}

void City::Tally(std::string_view profileKey, int amount) {
    AddToCounter(TallyKey(profileKey), amount);
    AddToCounter(profileKey, amount);
}

int City::Tallied(std::string_view profileKey) const {
    return ParseInt(profile().GetOr(TallyKey(profileKey))).value_or(0);
}

void City::SetTally(std::string_view profileKey, int value) {
    profile().Set(TallyKey(profileKey), ToString(value));
    profile().Set(profileKey, ToString(value));
}

int City::Count(ResourceType item) const {
    switch (item) {
    case ResourceType::gem: return record->pearl;
    case ResourceType::money: return record->money;
    case ResourceType::xp: return record->xp;
    case ResourceType::leaguePoint: return record->leaguePoints;
    default: return record->storage.GetOr(static_cast<int>(item));
    }
}

// Sets no lower limit, so a negative amount can take the count below zero; Take is the one that
// checks. Assignments by the script also come through here, so the coins they add are tallied too.
void City::Add(ResourceType item, int amount) {
    // The coins that the player made, as the client counts them: every rise.
    if (item == ResourceType::money && amount > 0)
        Tally("metric.totalGold", amount);
    const int total = WrappingAdd(Count(item), amount);
    switch (item) {
    case ResourceType::gem: record->pearl = total; break;
    case ResourceType::money: record->money = total; break;
    case ResourceType::xp: record->xp = total; break;
    case ResourceType::leaguePoint: record->leaguePoints = total; break;
    default: record->storage.Set(static_cast<int>(item), total);
    }
}

void City::Take(ResourceType item, int amount) {
    // Checked before anything changes, so a refusal leaves the count as it was.
    Require(Count(item) >= amount, Format("{0} {1} wanted, {2} held", amount, item, Count(item)));
    Add(item, -amount);
}

// Gems, money, xp and league points are kept outside the storage map, so they take up no room.
int City::stockSize() const {
    int size = 0;
    for (const auto& [item, count] : record->storage)
        size = WrappingAdd(size, count);
    return size;
}

int City::stockCapacity() {
    // Without a warehouse the capacity is 0, and the season's bonus does not count either.
    BuildingData* warehouse = FindBuilding(MapElementType::storage);
    // The season pass's perk raises it too.
    return warehouse ? Attribute(*warehouse, "capacity").AsInt() + SeasonStorageBonus(*this, Now()) : 0;
}

// The pointers belong to the record and are good until their building is removed. Adding a
// building leaves them valid, but a list made earlier does not contain it. Factories and ports
// hold their building inside a larger record, hence the separate loops.
std::vector<BuildingData*> City::buildings() const {
    std::vector<BuildingData*> all;
    for (const auto* list : {&record->supports, &record->residents, &record->obstacles, &record->decorations})
        for (const auto& building : *list)
            all.push_back(building.get());
    for (const auto& factory : record->factories)
        all.push_back(factory->baseData.get());
    for (const auto& port : record->ports)
        all.push_back(port->baseData.get());
    return all;
}

BuildingData* City::FindBuilding(std::int64_t id) const {
    // Either id will do. AddBuilding gives both the same number, id as an int and id2 in 64 bits.
    for (BuildingData* building : buildings())
        if (building->id == id || building->id2 == id)
            return building;
    return nullptr;
}

// The first of that kind in the order of buildings(), or null.
BuildingData* City::FindBuilding(MapElementType kind) const {
    for (BuildingData* building : buildings())
        if (building->type == static_cast<int>(kind))
            return building;
    return nullptr;
}

FactoryData* City::FindFactory(const BuildingData& building) const {
    for (const auto& factory : record->factories)
        if (factory->baseData.get() == &building)
            return factory.get();
    return nullptr;
}

// Checks neither the map nor the room; RequireOnMap and RequireRoom do that. The building's kind
// decides which list of the record it joins.
BuildingData& City::AddBuilding(MapElementType kind, int x, int y, int level) {
    const std::int64_t id = NewId();
    const auto building = std::make_shared<BuildingData>(static_cast<int>(id), static_cast<int>(kind), normal, x, y);
    building->id2 = id;
    building->level = level;

    const std::string name = EnumName(kind);
    // The first match decides, and what matches nothing goes to the supports.
    if (IsA(name, "factory")) {
        // Queue slots count down from -1 and storage slots from -101, so their ids stay apart for
        // up to 100 queue slots.
        record->factories.push_back(
            std::make_shared<FactoryData>(building, NewSlots(Attribute(name, "queueLimit").AsInt(), -1, free),
                                          NewSlots(Attribute(name, "storageLimit").AsInt(), -101, storageFree)));
    } else if (kind == MapElementType::caravansary || kind == MapElementType::harbor) {
        record->ports.emplace_back(std::make_shared<PortData>())->baseData = building;
    } else if (IsA(name, "home")) {
        record->residents.push_back(building);
    } else if (IsA(name, "obstacle")) {
        record->obstacles.push_back(building);
    } else if (IsA(name, "decoration") || kind == MapElementType::bridge) {
        record->decorations.push_back(building);
    } else {
        record->supports.push_back(building);
    }
    return *building;
}

// The record holds the low corner of the footprint.
void City::RequireOnMap(std::string_view kind, int x, int y) {
    // A size below 1 counts as one tile.
    const int width = std::max(Attribute(kind, "tileX").AsInt(), 1);
    const int depth = std::max(Attribute(kind, "tileY").AsInt(), 1);
    // The last tile is one less than position plus size: a width of 3 at x = 10 covers 10 to 12.
    // Only two opposite corners are tested.
    Require(map.Holds(x, y) && map.Holds(x + width - 1, y + depth - 1),
            Format("a {0} at ({1}, {2}) is not on the map", kind, x, y));
}

void City::RequireMovable(const BuildingData& building, int x, int y) {
    Require(!map.fixedKinds.contains(building.type), Format("the {0} stays where it is", KindName(building)));
    RequireRoom(building, x, y);
}

void City::RequireRoom(const BuildingData& building, int x, int y) {
    const std::string kind = KindName(building);
    RequireOnMap(kind, x, y);
    // The right and bottom edges are exclusive: 2 by 3 tiles at (4, 5) give 4, 5, 6, 8, so a
    // neighbour at x = 6 touches but does not overlap.
    const auto footprint = [this](const std::string& of, int left, int top) {
        return std::array{left, top, left + std::max(Attribute(of, "tileX").AsInt(), 1),
                          top + std::max(Attribute(of, "tileY").AsInt(), 1)};
    };
    const auto [left, top, right, bottom] = footprint(kind, x, y);
    for (const BuildingData* other : buildings()) {
        // A building that moves may overlap the place where it stands now.
        if (other == &building)
            continue;
        const auto [otherLeft, otherTop, otherRight, otherBottom] = footprint(KindName(*other), other->x, other->y);
        // Two footprints are clear of each other when they lie apart along at least one axis.
        Require(right <= otherLeft || otherRight <= left || bottom <= otherTop || otherBottom <= top,
                Format("a {0} at ({1}, {2}) would stand on a {3}", kind, x, y, KindName(*other)));
    }
}

void City::RemoveBuilding(const BuildingData& building) {
    // From here on only the address is used, because erasing may destroy the building that the
    // reference names.
    const BuildingData* doomed = &building;
    for (auto* list : {&record->supports, &record->residents, &record->obstacles, &record->decorations})
        std::erase_if(*list, [=](const auto& each) { return each.get() == doomed; });
    std::erase_if(record->factories, [=](const auto& each) { return each->baseData.get() == doomed; });
    std::erase_if(record->ports, [=](const auto& each) { return each->baseData.get() == doomed; });
}

std::int64_t City::NewId() {
    // Raised before it is read, so the first id is 1 when no counter is stored yet.
    AddToCounter(lastIdKey, 1);
    return ParseInt64(profile().at(lastIdKey)).value();
}

ScriptEvaluator& City::rules() {
    // Set at each use, since the evaluator comes from outside and may have had another player in
    // between.
    evaluator.SetPlayer(this);
    return evaluator;
}

bool City::IsA(std::string_view instance, std::string_view model) {
    const script::Instance* found = evaluator.FindInstance(instance);
    // Climbs from the instance's parent through the models above it. The instance's own name is
    // not compared, and an unknown instance is no kind of anything.
    for (auto* above = found ? evaluator.FindModel(found->parent) : nullptr; above;
         above = evaluator.FindModel(above->parent))
        if (*above->name == model)
            return true;
    return false;
}

Variant City::Attribute(std::string_view instance, std::string_view name, VariantMap arguments) {
    ExecutionContext context(instance);
    context.Arguments = std::move(arguments);
    return rules().GetVariable("@" + std::string(name), context);
}

// Looks only at the attributes listed on the instance itself, not at those of its models.
bool City::HasOwnAttribute(std::string_view instance, std::string_view name) {
    const script::Instance* found = rules().FindInstance(instance);
    return found && std::ranges::any_of(found->attributes, [&](const auto& each) { return each->name == name; });
}

// Unlike the overload for a name, this gives the script the building as its target, so a value
// that depends on the level follows this building's level.
Variant City::Attribute(BuildingData& building, std::string_view name) {
    BuildingVariables target(building);
    ExecutionContext context(KindName(building), &target);
    return rules().GetVariable("@" + std::string(name), context);
}

void City::Perform(BuildingData& building, std::string_view action, VariantMap arguments) {
    BuildingVariables target(building);
    Perform(ExecutionContext(KindName(building), &target, action), std::move(arguments));
}

void City::Perform(std::string_view instance, std::string_view action, VariantMap arguments) {
    // The city is the target here as well as the player.
    Perform(ExecutionContext(instance, this, action), std::move(arguments));
}

void City::Perform(std::string_view instance, IContext& target, std::string_view action, VariantMap arguments) {
    Perform(ExecutionContext(instance, &target, action), std::move(arguments));
}

void City::Perform(ExecutionContext context, VariantMap arguments) {
    context.Arguments = std::move(arguments);
    // The event fires only if the check passes. If the event itself fails, what it changed until
    // then stays changed.
    Require(rules().FireCheck(context) && rules().FireEvent(context),
            Format("the rules of {0} refuse {1}", context.Instance, context.Event));
}

void City::CatchUpLevel() {
    // One gain of xp can be enough for several levels, so the limit is asked again after each.
    while (record->xp >= Attribute("player", "maxXp").AsInt()) {
        const int before = record->level;
        Perform("player", "OnLevelUp");
        // Without this, rules that leave the level alone would keep the loop running forever.
        Require(record->level > before, "the rules did not raise the level");
    }
}

Variant City::getVariable(std::string_view name) {
    if (const auto item = CountedItem(name))
        return Count(*item);
    if (name == "level")
        return record->level;
    if (name == "population")
        return population();
    if (name == "storageCurrentCapacity")
        return stockSize();
    if (name == "storageMaxCapacity")
        return stockCapacity();
    // "buildingCount.bridge" counts the bridges. A name that is no kind counts the buildings of
    // type none.
    if (const auto parts = Split(name, "."); parts.size() == 2 && parts[0] == "buildingCount") {
        const auto kind = static_cast<int>(ParseEnum<MapElementType>(parts[1]).value_or(MapElementType::none));
        return static_cast<int>(std::ranges::count(buildings(), kind, &BuildingData::type));
    }
    // "metadata.metric.totalGold" reads the profile key "metric.totalGold", which is the plain key
    // and not the one that Tallied reads.
    if (constexpr std::string_view prefix = "metadata."; name.starts_with(prefix))
        return profile().GetOr(name.substr(prefix.size()));
    return {};
}

// The population and the building counts follow from the buildings, so what the script assigns to them is dropped.
void City::setVariable(std::string_view name, const Variant& value) {
    // The script assigns a total, while Add wants the difference: with 100 held, assigning 130
    // adds 30. Going through Add keeps the tally of coins right.
    if (const auto item = CountedItem(name))
        Add(*item, WrappingSubtract(value.AsInt(), Count(*item)));
    else if (name == "level")
        record->level = value.AsInt();
    else if (constexpr std::string_view prefix = "metadata."; name.starts_with(prefix))
        profile().Set(name.substr(prefix.size()), value.AsString());
}

// Asks the rules for each house, since the figure may depend on its level; only the residents list
// counts.
int City::population() {
    int people = 0;
    for (const auto& house : record->residents)
        people += Attribute(*house, "population").AsInt();
    return people;
}

} // namespace marnavo::sandbox
