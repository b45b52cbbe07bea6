#pragma once

namespace marnavo {

class SkeletonGraphic;
struct BuildingsRules;

// Shows that kind as it looks when newly built, fitted into the graphic's rectangle. Gives false, and leaves the
// graphic as it is, for a kind without a skeleton.
bool ShowBuildingPortrait(SkeletonGraphic& graphic, const BuildingsRules& rules);

} // namespace marnavo
