#pragma once

#include "base/Event.h"
#include "model/MapElementType.h"
#include "rules/IContext.h"

namespace marnavo {

// How many buildings of each kind the player has. Asking for or changing a kind that is not held throws.
class BuildingBank : public Object, public IContext {
public:
    Event<BuildingBank*> CountChanged;

    // Throws for a kind that is already held.
    void Add(MapElementType type, int count);
    bool Contains(MapElementType type) const { return counts.contains(type); }

    int Count(MapElementType type) const { return counts.at(type); }
    // Of all kinds in its tab group.
    int CountGroup(MapElementType type) const;
    void Increase(MapElementType type, int amount);
    void Reduce(MapElementType type, int amount);

    int sum() const;
    std::vector<MapElementType> allKeis() const;

    // By the kind's name. Setting one that is not held adds it.
    Variant getVariable(std::string_view name) override;
    void setVariable(std::string_view name, const Variant& value) override;
    const PropertyTable& properties() const override;

private:
    void Set(MapElementType type, int count);

    OrderedMap<MapElementType, int> counts{{MapElementType::none, 0}};
};

} // namespace marnavo
