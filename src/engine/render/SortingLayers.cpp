/*
 * Keeps one process-wide table from layer name to signed draw rank. `Define` replaces it whole and
 * `RankOf` looks names up in it, neither under a lock.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <unordered_map>

namespace marnavo {
namespace {

std::unordered_map<std::string, int>& Ranks() {
    static std::unordered_map<std::string, int> ranks;
    return ranks;
}

} // namespace

void SortingLayers::Define(const std::vector<std::string>& names) {
    const auto defaultLayer = std::ranges::find(names, defaultName);
    // With {"Back", "Default", "Front"} counting starts at -1, so "Default" gets 0. Without a
    // default it starts at 1, which leaves 0 free.
    int rank = defaultLayer == names.end() ? 1 : static_cast<int>(names.begin() - defaultLayer);
    Ranks().clear();
    for (const std::string& name : names)
        Ranks()[name] = rank++;
}

int SortingLayers::RankOf(const std::string& name) {
    const auto found = Ranks().find(name);
    return found == Ranks().end() ? 0 : found->second;
}

} // namespace marnavo
