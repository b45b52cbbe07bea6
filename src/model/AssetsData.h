#pragma once

#include "base/Math.h"
#include "model/BuildingsRules.h"

#include <string_view>
#include <unordered_map>

namespace marnavo {

// A bird or a fish.
struct AnimatedMapElementsRules {
    std::string name;
    float speed = 0;
    bool loop = false;
    std::string sortingLayer;
    std::vector<std::string> possiblePaths;
};

// Its ends are whole numbers.
struct AnimatedMapElementsPath {
    std::string name;
    Vec2 startPosition;
    Vec2 endPosition;
};

// The show on a kind of land extension.
struct ExtentionAnimation {
    std::string type;
    std::string animation;
    // The mean time between two shows, in seconds.
    int loopTime = 0;
};

// The text asset "assets-data". AppController::assetsData() holds it for the process, so pointers into it stay good.
class AssetsData {
public:
    // What malformed XML leaves out stays empty. Throws std::invalid_argument for an unknown or repeated kind, and
    // for a list of numbers that is none.
    static AssetsData Load(std::string_view xml);

    // Each warns and gives null for a kind without a record. Walkers count as buildings.
    const BuildingsRules* GetBuilding(MapElementType type) const;
    const AnimatedMapElementsRules* GetAnimatedElementsRule(MapElementType type) const;
    const ExtentionAnimation* GetExtensionAnimation(MapElementType type) const;
    // Null when there is none.
    const AnimatedMapElementsPath* GetAnimatedElementsPath(std::string_view name) const;

    // From `from` up to but not including `to`.
    static std::vector<MapElementType> GetBuildingTypeRange(int from, int to);
    std::vector<std::string> GetMapElementsWithIndex(int tabIndex) const;

    std::vector<BuildingsRules> buildings;
    std::vector<BuildingsRules> characters;
    // Made-up names for the sellers of generated offers.
    std::vector<std::string> players;
    std::vector<std::string> playersDorvana;
    std::vector<AnimatedMapElementsRules> animatedMapElements;
    std::vector<AnimatedMapElementsPath> animatedMapElementsPaths;
    std::vector<ExtentionAnimation> extensionAnimation;

private:
    // Positions in the lists above.
    using Index = std::unordered_map<MapElementType, std::size_t>;

    void CreateData();

    Index buildingslist;
    Index characterslist;
    Index animatedMapElementsList;
    Index extensionAnimationList;
};

} // namespace marnavo
