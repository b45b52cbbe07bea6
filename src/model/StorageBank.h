#pragma once

#include "base/Object.h"
#include "model/ResourceType.h"
#include "rules/IContext.h"

#include <functional>

namespace marnavo {

// How many of each item the warehouse holds. A count may fall below 0. The rules script names a count by its type.
class StorageBank : public Object, public IContext {
public:
    using ChangeHandler = std::function<void(ResourceType type, int newCount, int oldCount)>;

    explicit StorageBank(ChangeHandler changed) : changed(std::move(changed)) {}

    // Throws for a type that is already held.
    void Add(ResourceType type, int count);
    bool Validate(ResourceType type) const { return counts.contains(type); }

    // A type that is not held, such as a currency, counts 0 and can't be changed.
    int Count(ResourceType type) const { return counts.GetOr(type); }
    void Increase(ResourceType type, int amount);
    void Reduce(ResourceType type, int amount);

    int sum() const;
    std::vector<ResourceType> allKeis() const;

    // These throw for a name that is no held type's.
    Variant getVariable(std::string_view name) override;
    void setVariable(std::string_view name, const Variant& value) override;
    const PropertyTable& properties() const override;

private:
    void Set(ResourceType type, int count);

    OrderedMap<ResourceType, int> counts;
    ChangeHandler changed;
};

} // namespace marnavo
