/*
 * Lists the map's elements, answers searches by kind and follows which one is selected. Add
 * subscribes to an element's Selected event and Remove unsubscribes, so the handler can keep
 * selectedMapElement current and pass selections on. References to destroyed elements turn null
 * and stay listed until GetNext sweeps them out, so the searches by kind skip nulls.
 */
#include "map/MapElementsCollection.h"

#include "base/Ulvlogger.h"
#include "map/buildings/Building.h"
#include "map/tiles/TileManager2.h"
#include "model/AssetsData.h"
#include "net/thrift/CityRecords.h"

namespace marnavo {
namespace {

bool PositionComparer(const Ref<MapElement>& a, const Ref<MapElement>& b) {
    const Vec3 first = a->position();
    const Vec3 second = b->position();
    return std::tie(first.x, first.z) < std::tie(second.x, second.z);
}

} // namespace

void MapElementsCollection::Add(MapElement& element) {
    sorted = false;
    elements.emplace_back(element);
    element.Selected.Add(this, &MapElementsCollection::MapElement_SelectHandler);
}

bool MapElementsCollection::Remove(MapElement& element) {
    sorted = false;
    element.Selected.Remove(this, &MapElementsCollection::MapElement_SelectHandler);
    return std::erase(elements, Ref<MapElement>(element)) > 0;
}

std::vector<Ref<MapElement>> MapElementsCollection::all() const {
    auto living = elements;
    std::erase(living, nullptr);
    return living;
}

std::vector<Ref<MapElement>> MapElementsCollection::GetAll(MapElementType type) const {
    std::vector<Ref<MapElement>> found;
    for (MapElement* element : elements)
        if (element && element->type == type)
            found.emplace_back(element);
    return found;
}

MapElement* MapElementsCollection::First(MapElementType type) const {
    for (MapElement* element : elements)
        if (element && element->type == type)
            return element;
    return nullptr;
}

// The class must match exactly: an object of a class derived from the wanted one is logged and
// refused too. Null passes through without a log, so a kind that is not on the map is no error.
MapElement* MapElementsCollection::Exactly(MapElement* element, const std::type_info& wanted) {
    if (!element || typeid(*element) == wanted)
        return element;
    Ulvlogger::LogErrorFormat("A {0} is no {1}.  Couldn't find map element of type: {2}", TypeName(typeid(*element)),
                              TypeName(wanted), element->typeString);
    return nullptr;
}

// Gives 0 when no building of the kind is listed.
int MapElementsCollection::GetHighestLevelByType(MapElementType type) const {
    int highest = 0;
    for (const auto& element : GetAll(type))
        if (const auto building = element.As<Building>())
            highest = std::max(highest, building->level());
    return highest;
}

Ref<MapElement> MapElementsCollection::GetNext(const MapElement& element, bool isNext) {
    // Nulls go first because PositionComparer dereferences both elements. Add and Remove clear the
    // flag, so calls between them reuse one order.
    std::erase(elements, nullptr);
    if (!std::exchange(sorted, true))
        std::ranges::stable_sort(elements, PositionComparer);

    const auto start = std::ranges::find(elements, &element, &Ref<MapElement>::get);
    if (start == elements.end())
        return nullptr;
    // A step of size - 1 walks backwards under the modulo: with 5 elements, index 0 goes to (0 +
    // 4) % 5 = 4. The loop needs no end condition, since it comes round to the starting element at
    // the latest, which matches its own kind.
    const std::size_t step = isNext ? 1 : elements.size() - 1;
    for (std::size_t index = start - elements.begin();;) {
        index = (index + step) % elements.size();
        MapElement& candidate = *elements[index];
        if (candidate.type == element.type || candidate.assetRules().tabGroup == element.assetRules().tabGroup)
            return candidate;
    }
}

IntVector2 MapElementsCollection::GetNeighbourPosition(const MapElement& source, direction side) {
    const int x = source.buildingData->x;
    const int z = source.buildingData->y;
    const IntVector2 size = source.size();
    // The step is the source's own size: a 2 by 2 element at (10, 20) looks at (8, 20), (10, 22),
    // (10, 18) and (12, 20), in the order of the cases.
    switch (side) {
    case direction::topLeft: return {x - size.x, z};
    case direction::topRight: return {x, z + size.z};
    case direction::downLeft: return {x, z - size.z};
    case direction::downRight: return {x + size.x, z};
    }
    return {x, z};
}

bool MapElementsCollection::CheckForSameTypeNeighbourhood(const MapElement& source, direction side) {
    const auto neighbour = TileManager2::instance()->GetMapElementByPosition(GetNeighbourPosition(source, side));
    if (!neighbour)
        return false;
    const auto building = neighbour.As<Building>();
    // A level 1 building of tab group 0 does not count as a neighbour, even of the same kind.
    if (neighbour->assetRules().tabGroup == 0 && building && building->level() == 1)
        return false;
    return neighbour->type == source.type;
}

void MapElementsCollection::MapElement_SelectHandler(MapElement* sender, const BuildingEvent::SelectEventArgs& args) {
    // Any element's deselection clears the selection, so when it passes from one to another, the
    // old one must report before the new one.
    selectedMapElement = args.isSelected ? sender : nullptr;
    if (args.isSelected)
        OnMapElementSelect.Raise(this, {sender, args});
}

} // namespace marnavo
