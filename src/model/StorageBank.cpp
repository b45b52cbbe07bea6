/*
 * Keeps a count for each type and reports changes to the handler given at construction. A type
 * enters through Add; after that, increases, reductions and the script's assignments all end in
 * Set, which hands the handler the new and the old count.
 */
#include "model/StorageBank.h"

#include "base/PropertyTable.h"
#include "model/Product.h"

#include <ranges>

namespace marnavo {

void StorageBank::Add(ResourceType type, int count) {
    counts.Add(type, count);
    changed(type, count, 0);
}

void StorageBank::Set(ResourceType type, int count) {
    // The count is replaced before the handler runs, so a handler that calls Count sees the new
    // one. It is told even when the two are equal.
    const int previous = std::exchange(counts.at(type), count);
    changed(type, count, previous);
}

void StorageBank::Increase(ResourceType type, int amount) {
    // A type that is not held is skipped without a word to the handler.
    if (Validate(type))
        Set(type, WrappingAdd(Count(type), amount));
}

void StorageBank::Reduce(ResourceType type, int amount) {
    // Reducing by 3 is increasing by -3. The wrapping negation keeps the lowest int defined: it
    // stays itself.
    Increase(type, WrappingSubtract(0, amount));
}

int StorageBank::sum() const {
    return WrappingSum(counts | std::views::values);
}

std::vector<ResourceType> StorageBank::allKeis() const {
    const auto types = counts | std::views::keys;
    return {types.begin(), types.end()};
}

Variant StorageBank::getVariable(std::string_view name) {
    return counts.at(Resource::GetType(name));
}

void StorageBank::setVariable(std::string_view name, const Variant& value) {
    Set(Resource::GetType(name), value.AsInt());
}

const PropertyTable& StorageBank::properties() const {
    static const PropertyTable table = Publish<StorageBank>()
                                           .Property("sum", &StorageBank::sum)
                                           .Property("allKeis", &StorageBank::allKeis)
                                           .Method("Count", &StorageBank::Count)
                                           .Method("Validate", &StorageBank::Validate)
                                           .Method("Increase", &StorageBank::Increase)
                                           .Method("Reduce", &StorageBank::Reduce)
                                           .Method("getVariable", &StorageBank::getVariable)
                                           .Method("setVariable", &StorageBank::setVariable);
    return table;
}

} // namespace marnavo
