#pragma once

#include <string>
#include <vector>

namespace marnavo {

// The named layers of the world. Everything on a later layer is drawn over everything on an earlier one.
class SortingLayers {
public:
    static constexpr const char* defaultName = "Default";

    // Names the layers from back to front. Call it before anything is put on one.
    // The default layer comes first unless the list places it.
    static void Define(const std::vector<std::string>& names);
    // Relative to the default layer, which is also where an unknown name goes.
    static int RankOf(const std::string& name);
};

} // namespace marnavo
