#pragma once

#include "map/tiles/TileManager2.h"

namespace marnavo {

// Finds a route over the roads. It goes depth first toward the goal and takes the first route that arrives, which is
// quick and not always the shortest.
class PathFinder {
public:
    explicit PathFinder(TileManager2& grid) : grid(grid) {}

    // Without the start, which need not be a road, and with the goal. Empty when there is no route.
    std::vector<const TileData*> FindPath(const TileData& startTile, const TileData& endTile);

private:
    struct Node {
        enum class State { untested, open, closed };

        const TileData* tile = nullptr;
        const Node* parentNode = nullptr;
        State state = State::untested;
        float fromStartCost = 0;
        float toEndCost = 0;

        float totalCost() const { return fromStartCost + toEndCost; }
    };

    // False when no road beside the start is on the goal's network of roads, so that no route can exist.
    bool MayReach(const TileData& startTile, const TileData& endTile);
    const Node* Search(Node& startNode);
    // The most promising first.
    std::vector<Node*> GetAdjacentWalkableNodes(const Node& fromNode);

    TileManager2& grid;
    const TileData* goal = nullptr;
    std::unordered_map<const TileData*, Node> reservedNode;
};

} // namespace marnavo
