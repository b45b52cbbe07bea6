#pragma once

namespace marnavo {

class SkeletonImage;
struct BuildingsRules;

// Shows that kind as it looks when newly built, fitted into the graphic's rectangle. Gives false, and leaves the
// graphic as it is, for a kind without a skeleton.
bool ShowBuildingPortrait(SkeletonImage& graphic, const BuildingsRules& rules);

} // namespace marnavo
