/*
 * Chooses tiles by searching the grid that TileManager2 keeps. For a building it gathers the free
 * blocks of the right size, narrows them by the caller's test, scores them by nearness and by
 * neighbours of the same kind, and falls back on the closest when none scores above zero. For a
 * customer it walks the list of roads instead. Nothing is reserved here, so a result holds only
 * until the grid changes.
 */
#include "map/tiles/ProperPositionFactory.h"

#include "base/Random.h"

namespace marnavo {
namespace {

// Beyond this many tiles from the camera, company no longer attracts.
constexpr float attractionRange = 20;
constexpr float roadAttraction = 3;

float Distance(IntVector2 a, IntVector2 b) {
    return TileData{.x = a.x, .z = a.z}.GetDistance(b);
}

float NormalizedDistance(float distance) {
    return std::max(0.0f, 1 - distance / attractionRange);
}

bool HasNoPlacedOnMapElement(const TileBlock& block) {
    return std::ranges::none_of(
        block, [](const TileData* tile) { return tile && tile->mapElement && tile->mapElement->placedOnElement; });
}

} // namespace

std::optional<IntVector2> ProperPositionFactory::GetProperPosition(IntVector2 size, MapElementType type,
                                                                   Vec3 prefredPoint,
                                                                   const std::function<bool(Vec3)>& acceptable) const {
    std::vector<Block> candidates = FindFreeTiles(size);
    if (acceptable) {
        std::vector<Block> accepted;
        for (const Block& block : candidates)
            if (const TileData* center = grid.GetCenterTile(block.min.x, block.min.z, size);
                center && acceptable(grid.GetCenterPosition(center->globalPosition, size)))
                accepted.push_back(block);
        if (!accepted.empty())
            candidates = std::move(accepted);
    }
    if (candidates.empty())
        return std::nullopt;
    return FindBestTiles(type, candidates, grid.GetTilePosition(prefredPoint)).min;
}

// Takes each free tile as the high corner of a block and checks that every row of the block ends
// in a long enough run. For a 2 by 2 block ending at (5, 3), the runs at (5, 2) and (5, 3) must
// both be at least 2. The tiles must come row by row with x rising, since earlier runs are read.
std::vector<ProperPositionFactory::Block> ProperPositionFactory::FindFreeTiles(IntVector2 size) const {
    // How many free tiles follow one another along x, up to and including each tile.
    std::vector<int> run(grid.tiles().size());
    std::vector<Block> blocks;
    for (const TileData& tile : grid.tiles()) {
        const int index = grid.GetTileIndex(tile.x, tile.z);
        if (!grid.IsTileAvailable(&tile, false))
            continue;
        run[index] = tile.x == 0 ? 1 : run[index - 1] + 1;

        const Block block{{tile.x - size.x + 1, tile.z - size.z + 1}, tile.coordinates()};
        // Only z needs a test against the low edge: a run is at most tile.x + 1, so a long enough
        // one proves that min.x is not negative.
        bool isFree = block.min.z >= 0;
        for (int z = block.min.z; isFree && z <= block.max.z; ++z)
            isFree = run[grid.GetTileIndex(tile.x, z)] >= size.x;
        if (isFree)
            blocks.push_back(block);
    }
    return blocks;
}

ProperPositionFactory::Block ProperPositionFactory::FindBestTiles(MapElementType type, const std::vector<Block>& blocks,
                                                                  IntVector2 cameraTile) const {
    const Block* best = nullptr;
    float bestScore = 0;
    for (const Block& block : blocks) {
        const int width = block.max.x - block.min.x + 1;
        // Counts row by row to the middle tile: a 3 by 3 block gives 4, one step along x and one
        // along z; a 2 by 2 block gives 2, one step along z only.
        const int middle = width * (block.max.z - block.min.z + 1) / 2;
        const IntVector2 middleTile{block.min.x + middle % width, block.min.z + middle / width};
        const float nearness =
            NormalizedDistance(Distance(middleTile, cameraTile)) * (MapElement::IsRoadBlock(type) ? roadAttraction : 1);
        const float score = nearness > 0 ? nearness * CalculateSimilarityScore(block, type) : 0;
        // Blocks without a like neighbour score 0 and cannot win, and of equal scores the first
        // stays. For a decoration, two neighbour points at distance 10 give 0.5 * 2 = 1 and beat
        // one point at distance 5, which gives 0.75.
        if (score > bestScore) {
            best = &block;
            bestScore = score;
        }
    }
    return best ? *best : FindClosestTo(blocks, cameraTile);
}

ProperPositionFactory::Block ProperPositionFactory::FindClosestTo(const std::vector<Block>& blocks, IntVector2 tile) {
    return std::ranges::min(blocks, {}, [tile](const Block& block) {
        return Distance({std::clamp(tile.x, block.min.x, block.max.x), std::clamp(tile.z, block.min.z, block.max.z)},
                        tile);
    });
}

// Looks at the three outside tiles around each corner. On a single tile the corners coincide, so a
// side neighbour counts twice and a diagonal one once. A road past the end of a line scores 2,
// while one beside its middle scores 2 - 1 - 1 = 0, so lines grow lengthwise.
int ProperPositionFactory::CalculateSimilarityScore(const Block& block, MapElementType type) const {
    // A road that fills a corner would make a square instead of a line.
    const int diagonalWorth = MapElement::IsRoadBlock(type) ? -1 : 1;
    int score = 0;
    for (const auto& [x, outX] : {std::pair(block.min.x, -1), std::pair(block.max.x, 1)}) {
        for (const auto& [z, outZ] : {std::pair(block.min.z, -1), std::pair(block.max.z, 1)}) {
            score += HasType(type, x + outX, z) + HasType(type, x, z + outZ);
            score += HasType(type, x + outX, z + outZ) * diagonalWorth;
        }
    }
    return score;
}

TileData* ProperPositionFactory::GetRandomRoadTile() const {
    const auto roads = GetRoadTilesAround(MapElementType::none);
    // The last of two or more is never drawn.
    return roads.empty() ? nullptr : roads[Random::Range(0, static_cast<int>(roads.size()) - 1)];
}

TileData* ProperPositionFactory::GetRoadTileWithoutPlacedOnElement(IntVector2 size,
                                                                   MapElementType placedAroundType) const {
    for (TileData* road : GetRoadTilesAround(placedAroundType))
        if (HasNoPlacedOnMapElement(grid.GetTiles(*road, size)))
            return road;
    return nullptr;
}

std::vector<TileData*> ProperPositionFactory::GetRoadTilesAround(MapElementType aroundType) const {
    std::vector<TileData*> roads;
    for (const TileManager2::Road& road : grid.roads())
        if (HasTypeUp(*road.tile, aroundType) && !IsBehind(road, MapElementType::townHall))
            roads.push_back(road.tile);
    return roads;
}

// A place off the grid has no element and gives false, so callers may ask past the edge.
bool ProperPositionFactory::HasType(MapElementType type, int x, int z) const {
    const auto element = grid.GetMapElementByPosition({x, z});
    return element && element->type == type;
}

bool ProperPositionFactory::HasTypeUp(const TileData& tile, MapElementType aroundType) const {
    const auto has = [&](int dx, int dz) { return HasType(aroundType, tile.x + dx, tile.z + dz); };
    if (aroundType == MapElementType::none || has(-1, 0))
        return true;
    return has(1, 1) && !has(-1, -1) && !has(0, -1) && !has(0, 1) && !has(1, 0);
}

bool ProperPositionFactory::IsBehind(const TileManager2::Road& road, MapElementType type) {
    // The kind is a copy that outlives the element, so the reference must also still point to one.
    return road.behindType == type && road.behind;
}

} // namespace marnavo
