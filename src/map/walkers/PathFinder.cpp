/*
 * Searches the road grid for a route between two tiles. A check of road networks first rules out
 * goals that cannot be reached; then a depth-first search follows the most promising neighbour and
 * leaves a chain of parents, which is read backwards into the path. The nodes live in a map that
 * all steps of one search share, and pointers to them stay valid while the map grows.
 */
#include "map/walkers/PathFinder.h"

namespace marnavo {
namespace {

constexpr IntVector2 steps[] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};

} // namespace

std::vector<const TileData*> PathFinder::FindPath(const TileData& startTile, const TileData& endTile) {
    // Otherwise the search would learn it only by walking the start's whole network.
    if (!MayReach(startTile, endTile))
        return {};
    // Nodes left from an earlier search would still be closed and block this one.
    reservedNode.clear();
    goal = &endTile;
    Node startNode{.tile = &startTile, .state = Node::State::open};

    std::vector<const TileData*> path;
    // Stops at the node without a parent, which is how the start is left out.
    for (const Node* node = Search(startNode); node && node->parentNode; node = node->parentNode)
        path.push_back(node->tile);
    std::ranges::reverse(path);
    return path;
}

bool PathFinder::MayReach(const TileData& startTile, const TileData& endTile) {
    const int network = grid.NetworkOf(endTile);
    if (network < 0)
        return false;
    for (const IntVector2 step : steps)
        if (const TileData* first = grid.GetTile(startTile.x + step.x, startTile.z + step.z);
            first && grid.NetworkOf(*first) == network)
            return true;
    return false;
}

// A city can have thousands of roads in a row, so the search keeps its own stack.
const PathFinder::Node* PathFinder::Search(Node& startNode) {
    std::vector<Node*> toVisit{&startNode};
    while (!toVisit.empty()) {
        Node& current = *toVisit.back();
        toVisit.pop_back();
        // The start node is kept outside the map, so its tile can be entered again as an ordinary
        // road. When start and goal are the same tile, the route goes to a neighbour and back.
        if (current.tile == goal && current.parentNode)
            return &current;
        current.state = Node::State::closed;
        const std::vector<Node*> next = GetAdjacentWalkableNodes(current);
        // The stack is popped from the back, so the list goes in reversed: totals of 5 and 7 are
        // pushed as 7, 5, and 5 is visited first.
        toVisit.insert(toVisit.end(), next.rbegin(), next.rend());
    }
    return nullptr;
}

std::vector<PathFinder::Node*> PathFinder::GetAdjacentWalkableNodes(const Node& fromNode) {
    const float cost = fromNode.fromStartCost + 1;
    std::vector<Node*> taken;
    for (const IntVector2 step : steps) {
        const TileData* tile = grid.GetTile(fromNode.tile->x + step.x, fromNode.tile->z + step.z);
        if (!MapElement::IsRoadBlock(tile))
            continue;
        Node& node = reservedNode[tile];
        // A closed tile is not entered again, and an open one gets a new parent only when this way
        // to it is shorter.
        if (node.state == Node::State::closed || (node.state == Node::State::open && cost >= node.fromStartCost))
            continue;
        node = {tile, &fromNode, Node::State::open, cost, tile->GetDistance(goal->coordinates())};
        taken.push_back(&node);
    }
    // Being stable, it keeps tiles of equal total in the order of steps.
    std::ranges::stable_sort(taken, {}, &Node::totalCost);
    return taken;
}

} // namespace marnavo
