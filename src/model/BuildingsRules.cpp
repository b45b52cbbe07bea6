/*
 * Looks up the skin for a level and the floor that follows another in the tables of one kind, with
 * a fallback for values that the tables lack.
 */
#include "model/BuildingsRules.h"

#include "base/Ulvlogger.h"

#include <algorithm>

namespace marnavo {

int BuildingsRules::GetSkin(int level) const {
    // Without this, highest would be -1 and clamp would get a lower bound above its upper one,
    // which is undefined.
    if (levels.empty())
        return 0;
    const int highest = static_cast<int>(levels.size()) - 1;
    if (level < 0 || level > highest)
        Ulvlogger::LogErrorFormat("BuildingsRules:GetSkin() : level {0} is out of range for {1}", level, name);
    return levels[static_cast<std::size_t>(std::clamp(level, 0, highest))];
}

int BuildingsRules::NextFloor(int currentFloor) const {
    // 0 means that the first floor is showing, so the next is the second entry. With floors 2, 3
    // and 5, 0 gives 3, 3 gives 5, 5 wraps to 2, and 4 gives 0.
    if (currentFloor == 0)
        return floorTypes.size() > 1 ? floorTypes[1] : 0;
    const auto current = std::ranges::find(floorTypes, currentFloor);
    if (current == floorTypes.end())
        return 0;
    return current + 1 == floorTypes.end() ? floorTypes.front() : *(current + 1);
}

} // namespace marnavo
