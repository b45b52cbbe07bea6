/*
 * Picks the paving skin from the variation and the footprint. An element without floor rules
 * switches the node off and binds no listeners, so UpdateFloor can rely on floorTypes having a
 * first entry.
 */
#include "map/decorators/FloorDecorator.h"

#include "base/Format.h"
#include "map/MapLayers.h"
#include "model/BuildingsRules.h"

namespace marnavo {

void FloorDecorator::OnStart() {
    const BuildingsRules& rules = owner->assetRules();
    if (rules.hasFloor && !rules.floorTypes.empty())
        BuildingDecorator::OnStart();
    else
        node().SetActive(false);
}

void FloorDecorator::SortOrder(bool /*displaced*/) {
    skeletonAnimation->SetSortingOrder(MapLayers::Depth(node().position()));
}

void FloorDecorator::Building_VariationChangeHandler(const BuildingEvent::VariationChangeEventArgs& args) {
    BuildingDecorator::Building_VariationChangeHandler(args);
    UpdateFloor(args.variation);
}

void FloorDecorator::UpdateFloor(int variant) {
    using FloorType = BuildingsRules::FloorType;
    // The tens digit names the floor: 23 and 123 both give 2. Below 10 there is none, and the
    // rules' first type is used.
    const auto floor =
        static_cast<FloorType>(variant < 10 ? owner->assetRules().floorTypes.front() : variant / 10 % 10);
    skeletonAnimation->SetEnabled(floor != FloorType::none);
    const IntVector2 size = owner->size();
    ChangeSkin(Format("{0}-{1}x{2}", floor, std::clamp(size.x, 1, 5), std::clamp(size.z, 1, 5)));
}

} // namespace marnavo
