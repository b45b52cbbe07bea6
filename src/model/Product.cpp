/*
 * Gives items their values by asking the rules script for an attribute under the item's name.
 * Resource does the asking, and Product adds the recipe, the amounts that the player holds and the
 * classes of items. The classes are ranges of the type enum and decide where a price comes from
 * and whether a production time is counted. Some answers are stored in the object by const methods
 * and stay for its lifetime, while others, such as the price, are asked for at each call.
 */
#include "model/Product.h"

#include "base/PropertyTable.h"
#include "model/Player.h"
#include "model/Requirements.h"
#include "rules/Context.h"
#include "rules/ScriptEngine.h"

namespace marnavo {
namespace {

constexpr int most = std::numeric_limits<int>::max();

// Both ends belong to the range, and a number inside it that names no type is refused. The classes
// below rest on the enum's order, so a type inserted between two bounds joins that class.
bool Between(ResourceType type, ResourceType first, ResourceType last) {
    return type >= first && type <= last && IsDefined(type);
}

} // namespace

ResourceType Resource::GetType(std::string_view name) {
    return EnumNamed<Type>(name, "item");
}

// Filters the defined types, so gaps in the numbering yield nothing: 3 and 6 give at most the
// types 3, 4 and 5.
std::vector<ResourceType> Resource::GetTypeRange(int from, int to) {
    std::vector<Type> types = GetTypes();
    std::erase_if(types, [&](Type type) { return type < Type(from) || type >= Type(to); });
    return types;
}

// The context carries only the name and not this object, unlike the one that price() builds.
Variant Resource::Read(std::string_view attribute) const {
    return ScriptEngine::instance()->GetVariable(attribute, ExecutionContext(name));
}

int Resource::productionTime() const {
    if (!knownProductionTime)
        knownProductionTime = Read("@productionTime").AsInt();
    return *knownProductionTime;
}

// Passes the object itself as the script's target, which needs the const_cast because this method
// is const. The result isn't stored.
int Resource::price() const {
    return ScriptEngine::instance()->GetVariable("@price", ExecutionContext(name, const_cast<Resource*>(this))).AsInt();
}

// The price comes from the virtual price(), so a Product uses its own rule: for a tool the formula
// gets an "m" of 0.
int Resource::toGem() const {
    return ScriptEngine::instance()->EvaluateFormula("pearl_missing_money", {{"m", price()}}).AsInt();
}

// Searches the products of each factory kind and stops at the first that lists this name. The
// search is repeated on each call, so avoid it in tight loops.
MapElementType Resource::factory() const {
    const auto rules = ScriptEngine::instance();
    for (const std::string& kind : rules->GetAllInstancesOfModel("factory"))
        for (const auto& [position, product] : rules->GetVariable("@availableProducts", ExecutionContext(kind)).AsMap())
            if (product.AsString() == name)
                return ParseEnum<MapElementType>(kind).value_or(MapElementType::none);
    return MapElementType::none;
}

Variant Resource::getVariable(std::string_view variable) {
    // The script asks its target for what the instance lacks, and these two would ask the script again.
    if (variable == "price" || variable == "toGem")
        return {};
    return Context(*this).getVariable(variable);
}

void Resource::setVariable(std::string_view variable, const Variant& value) {
    Context(*this).setVariable(variable, value);
}

const PropertyTable& Resource::properties() const {
    static const PropertyTable table = Publish<Resource>()
                                           .Field("type", &Resource::type)
                                           .Field("name", &Resource::name)
                                           .Property("productionTime", &Resource::productionTime)
                                           .Property("xp", &Resource::xp)
                                           .Property("price", &Resource::price)
                                           .Property("toGem", &Resource::toGem)
                                           .Property("factory", &Resource::factory);
    return table;
}

std::vector<std::shared_ptr<Product>> Product::GetAll() {
    std::vector<std::shared_ptr<Product>> products;
    for (const Type type : GetTypes())
        products.push_back(std::make_shared<Product>(type));
    return products;
}

// Keeps the order of first appearance: sack, wagon, sack becomes sack, wagon. Names are compared
// and not types, because different unknown names share the type `none`. The pointers must not be
// null.
std::vector<std::shared_ptr<Product>> Product::RemoveRepetitive(const std::vector<std::shared_ptr<Product>>& products) {
    std::vector<std::shared_ptr<Product>> distinct;
    for (const auto& product : products)
        if (std::ranges::find(distinct, product->name, &Product::name) == distinct.end())
            distinct.push_back(product);
    return distinct;
}

// A factory without a case of its own, `none` included, gets the sickle.
std::shared_ptr<Product> Product::GetTool(MapElementType factory) {
    const auto tool = [&] {
        switch (factory) {
        case MapElementType::mill: return Type::sack;
        case MapElementType::garden:
        case MapElementType::hen: return Type::basketry;
        case MapElementType::cow: return Type::milkJug;
        case MapElementType::goat: return Type::scissor;
        case MapElementType::mine: return Type::wagon;
        default: return Type::sickle;
        }
    };
    return std::make_shared<Product>(tool());
}

float Product::productionLevel() const {
    if (!knownProductionLevel)
        knownProductionLevel = Read("@productionLevel").AsFloat();
    return *knownProductionLevel;
}

int Product::unlockLevel() const {
    if (!knownUnlockLevel)
        knownUnlockLevel = Read("@unlockLevel").AsInt();
    return *knownUnlockLevel;
}

// The unlock level itself is enough: at level 5, an item with unlock level 5 is open.
bool Product::locked() const {
    return Player::instance()->level() < unlockLevel();
}

int Product::cost() const {
    if (!knownCost)
        knownCost = Read("@cost").AsInt();
    return *knownCost;
}

// The list is stored only once it is complete, so if a read throws, the next call starts afresh.
// Callers share one object, and a change made through the pointer shows for all of them.
const std::shared_ptr<Requirements>& Product::requirements() const {
    if (knownRequirements)
        return knownRequirements;
    Requirements needs(Read("@requirements").AsMap());
    // A cost of 20 puts 20 money ahead of the ingredients; a cost of 0 adds no entry.
    if (cost() > 0)
        needs.emplace(needs.begin(), Type::money, cost());
    knownRequirements = std::make_shared<Requirements>(std::move(needs));
    return knownRequirements;
}

// Goes down through the ingredients' own recipes: 60 seconds of its own, with three of a 20-second
// ingredient and one of a 10-second one, makes 90. It ends only if no recipe leads back to itself.
// Money is skipped because it is paid and not made.
int Product::totalProductionTime() const {
    if (isRandomItem())
        return 0;
    int total = productionTime();
    for (const Requirement& ingredient : *requirements())
        if (ingredient.type() != Type::money)
            total = WrappingAdd(total, ingredient.product->totalProductionTime());
    return total;
}

// Only products and random items have a price in the script. Of the rest, money is worth 1 of
// itself, and tools and requirement markers 0.
int Product::price() const {
    if (isProduct() || isRandomItem())
        return Resource::price();
    return type == Type::gem ? most : type == Type::money ? 1 : 0;
}

// Experience, league points and population are figures of the player's own, so they aren't looked
// up as resource counts.
int Product::numAvailables() const {
    const auto player = Player::instance();
    switch (type) {
    case Type::xp: return player->xp();
    case Type::leaguePoint: return player->leaguePoints();
    case Type::population: return player->population();
    // Real money is the store's affair.
    case Type::currency: return most;
    default: return player->GetResourceCount(type);
    }
}

bool Product::isTool() const {
    return Between(type, Type::basketry, Type::wagon);
}

bool Product::isRandomItem() const {
    return Between(type, Type::axe, Type::hammer);
}

bool Product::isReq() const {
    return Between(type, Type::wheatReq, Type::ironReq);
}

bool Product::isGUI() const {
    return Between(type, Type::gem, Type::achievement) || type == Type::seasonPassBundle;
}

// Defined by what is left over, so a new type outside the other ranges counts as a product and has
// its price read from the script.
bool Product::isProduct() const {
    return type != Type::none && !isReq() && !isRandomItem() && !isTool() && !isGUI();
}

// Extends a copy of the resource's table. The inherited "price" entry still reaches
// Product::price, since a pointer to a virtual member calls the override.
const PropertyTable& Product::properties() const {
    static const PropertyTable table = Publish<Product>(Resource::properties())
                                           .Property("productionLevel", &Product::productionLevel)
                                           .Property("unlockLevel", &Product::unlockLevel)
                                           .Property("locked", &Product::locked)
                                           .Property("cost", &Product::cost)
                                           .Property("orderXp", &Product::orderXp)
                                           .Property("requirements", [](Product& self) { return *self.requirements(); })
                                           .Property("totalProductionTime", &Product::totalProductionTime)
                                           .Property("numAvailables", &Product::numAvailables)
                                           .Property("isTool", &Product::isTool)
                                           .Property("isRandomItem", &Product::isRandomItem)
                                           .Property("isReq", &Product::isReq)
                                           .Property("isGUI", &Product::isGUI)
                                           .Property("isProduct", &Product::isProduct);
    return table;
}

} // namespace marnavo
