#pragma once

#include "base/Exposed.h"
#include "model/MapElementType.h"
#include "model/ResourceType.h"
#include "rules/IContext.h"

#include <memory>

namespace marnavo {

class Requirements;

// A kind of item, with the values that the rules script gives it. Each object remembers what it has read.
class Resource : public Exposed, public IContext {
public:
    using Type = ResourceType;

    Type type;
    std::string name;

    // A number that names no type has its digits as its name.
    explicit Resource(Type type) : type(type), name(EnumName(type)) {}
    explicit Resource(int type) : Resource(static_cast<Type>(type)) {}
    // A name that is no type's is kept, with the type `none`.
    explicit Resource(std::string_view name) : type(ParseEnum<Type>(name).value_or(Type::none)), name(name) {}

    // Throws std::invalid_argument for a name that is no type's.
    static Type GetType(std::string_view name);
    static std::vector<Type> GetTypes() { return EnumValues<Type>(); }
    // From `from` up to but not including `to`.
    static std::vector<Type> GetTypeRange(int from, int to);

    // In seconds.
    int productionTime() const;
    int xp() const { return Read("@xp").AsInt(); }
    virtual int price() const;
    int toGem() const;
    // The kind that makes it, or `none`.
    MapElementType factory() const;

    Variant getVariable(std::string_view variable) override;
    void setVariable(std::string_view variable, const Variant& value) override;
    const PropertyTable& properties() const override;

protected:
    Variant Read(std::string_view attribute) const;

private:
    mutable std::optional<int> knownProductionTime;
};

class Product : public Resource {
public:
    using Resource::Resource;

    static std::vector<std::shared_ptr<Product>> GetAll();
    // The first of each name.
    static std::vector<std::shared_ptr<Product>>
    RemoveRepetitive(const std::vector<std::shared_ptr<Product>>& products);
    // What that factory's products are collected with.
    static std::shared_ptr<Product> GetTool(MapElementType factory);

    float productionLevel() const;
    int unlockLevel() const;
    bool locked() const;
    // The money that making one takes. It is also the first of the requirements.
    int cost() const;
    int orderXp() const { return Read("@orderXp").AsInt(); }
    // The same list every time.
    const std::shared_ptr<Requirements>& requirements() const;
    // With that of each ingredient, once whatever its count.
    int totalProductionTime() const;
    // A gem's is the largest int, so no sum of money buys one.
    int price() const override;
    // How many the player has.
    int numAvailables() const;

    bool isTool() const;
    bool isRandomItem() const;
    bool isReq() const;
    bool isGUI() const;
    bool isProduct() const;

    const PropertyTable& properties() const override;

private:
    mutable std::optional<float> knownProductionLevel;
    mutable std::optional<int> knownUnlockLevel;
    mutable std::optional<int> knownCost;
    mutable std::shared_ptr<Requirements> knownRequirements;
};

} // namespace marnavo
