#pragma once

#include "map/tiles/TileManager2.h"

namespace marnavo {

// Searches the grid for where a new building should appear and where a customer should stand.
class ProperPositionFactory {
public:
    explicit ProperPositionFactory(TileManager2& grid) : grid(grid) {}

    // The low corner of a free block near the point, by preference against others of its kind, so that roads grow
    // into lines and decorations into groups. Empty when no block is free.
    // With `acceptable`, only the blocks whose element's place it accepts are chosen from, while there are any.
    std::optional<IntVector2> GetProperPosition(IntVector2 size, MapElementType type, Vec3 prefredPoint,
                                                const std::function<bool(Vec3 place)>& acceptable = {}) const;
    // Null when there is none.
    TileData* GetRandomRoadTile() const;
    TileData* GetRoadTileWithoutPlacedOnElement(IntVector2 size, MapElementType placedAroundType) const;

private:
    // From the low corner to the high one, both included.
    struct Block {
        IntVector2 min;
        IntVector2 max;
    };

    std::vector<Block> FindFreeTiles(IntVector2 size) const;
    Block FindBestTiles(MapElementType type, const std::vector<Block>& blocks, IntVector2 cameraTile) const;
    static Block FindClosestTo(const std::vector<Block>& blocks, IntVector2 tile);
    int CalculateSimilarityScore(const Block& block, MapElementType type) const;
    std::vector<TileData*> GetRoadTilesAround(MapElementType aroundType) const;
    bool HasType(MapElementType type, int x, int z) const;
    bool HasTypeUp(const TileData& tile, MapElementType aroundType) const;
    // Whether an element of that kind stands on the tile behind the road.
    static bool IsBehind(const TileManager2::Road& road, MapElementType type);

    TileManager2& grid;
};

} // namespace marnavo
