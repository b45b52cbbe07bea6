#include "tools/playtest/CitySummary.h"

#include "base/Format.h"
#include "map/SceneManager.h"
#include "map/buildings/Building.h"
#include "map/tiles/TileManager2.h"

namespace marnavo {
namespace {

std::string Summarise(Building& building) {
    const IntVector2 corner = TileManager2::instance()->GetCornerTile(building.position(), building.size());
    return Format("{0} at {1}, level {2}, {3}, look {4}", building.typeString, corner.ToString(), building.level(),
                  building.state(), building.variation);
}

} // namespace

std::vector<std::string> SummariseCity() {
    std::vector<std::string> lines;
    for (const Ref<MapElement>& element : SceneManager::instance()->mapElements.all())
        if (Building* building = element.As<Building>(); building && building->state() != BuildingState::preview)
            lines.push_back(Summarise(*building));
    std::ranges::sort(lines);
    return lines;
}

} // namespace marnavo
