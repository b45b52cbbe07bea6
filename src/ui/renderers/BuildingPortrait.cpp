/*
 * Loads a building kind's skeleton and poses it in a widget.
 */
#include "ui/renderers/BuildingPortrait.h"

#include "core/resources/ResourceManager.h"
#include "engine/widgets/SkeletonImage.h"
#include "model/BuildingsRules.h"

namespace marnavo {

bool ShowBuildingPortrait(SkeletonImage& graphic, const BuildingsRules& rules) {
    SkeletonDataPtr data = ResourceManager::GetSkeleton(rules.name, SkeletonType::world);
    if (!data)
        return false;
    graphic.skeleton.SetData(std::move(data));
    // Level 1, or 0 for a kind without levels: numLevels 5 gives GetSkin(1).
    graphic.skeleton.SetSkin("skin-" + std::to_string(rules.GetSkin(std::min(1, rules.numLevels))));
    graphic.skeleton.Play("idle", /*loop=*/true);
    // Comes last, as the fit depends on the skin and the animation set above.
    graphic.FitPose();
    return true;
}

} // namespace marnavo
