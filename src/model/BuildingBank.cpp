/*
 * Keeps the number held of each kind of building and raises CountChanged after a change, so that
 * listeners already read the new number. Increase, Reduce and setVariable go through Set, while
 * Add writes for itself because it must refuse a kind that is already held. The rules reach the
 * same counts by name through getVariable and setVariable.
 */
#include "model/BuildingBank.h"

#include "base/PropertyTable.h"
#include "core/AppController.h"
#include "model/AssetsData.h"

#include <ranges>

namespace marnavo {

void BuildingBank::Add(MapElementType type, int count) {
    counts.Add(type, count);
    CountChanged.Raise(this);
}

void BuildingBank::Set(MapElementType type, int count) {
    counts.Set(type, count);
    CountChanged.Raise(this);
}

// Count throws for a kind that is not held before Set is reached, so this cannot add a kind by
// accident. Reduce works the same way and sets no floor at zero.
void BuildingBank::Increase(MapElementType type, int amount) {
    Set(type, WrappingAdd(Count(type), amount));
}

void BuildingBank::Reduce(MapElementType type, int amount) {
    Set(type, WrappingSubtract(Count(type), amount));
}

// A kind without a record leaves own null, so nothing matches and the total is 0. With 2 and 3
// held of two kinds that share a tab group, either kind gives 5.
int BuildingBank::CountGroup(MapElementType type) const {
    const AssetsData& assets = AppController::assetsData();
    const BuildingsRules* own = assets.GetBuilding(type);
    int total = 0;
    for (const BuildingsRules& kind : assets.buildings)
        if (own && kind.tabGroup == own->tabGroup)
            total = WrappingAdd(total, counts.GetOr(kind.type));
    return total;
}

int BuildingBank::sum() const {
    return WrappingSum(counts | std::views::values);
}

// The list includes none, because counts starts out with an entry for it.
std::vector<MapElementType> BuildingBank::allKeis() const {
    const auto types = counts | std::views::keys;
    return {types.begin(), types.end()};
}

Variant BuildingBank::getVariable(std::string_view name) {
    return Count(EnumNamed<MapElementType>(name, "kind of map element"));
}

void BuildingBank::setVariable(std::string_view name, const Variant& value) {
    Set(EnumNamed<MapElementType>(name, "kind of map element"), value.AsInt());
}

const PropertyTable& BuildingBank::properties() const {
    static const PropertyTable table = Publish<BuildingBank>()
                                           .Property("sum", &BuildingBank::sum)
                                           .Property("allKeis", &BuildingBank::allKeis)
                                           .Method("Count", &BuildingBank::Count)
                                           .Method("CountGroup", &BuildingBank::CountGroup)
                                           .Method("Contains", &BuildingBank::Contains)
                                           .Method("Increase", &BuildingBank::Increase)
                                           .Method("Reduce", &BuildingBank::Reduce)
                                           .Method("getVariable", &BuildingBank::getVariable)
                                           .Method("setVariable", &BuildingBank::setVariable);
    return table;
}

} // namespace marnavo
