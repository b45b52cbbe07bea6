#pragma once

#include "base/Math.h"
#include "base/Ref.h"
#include "model/IntVector2.h"

namespace marnavo {

class MapElement;

struct TileData {
    enum class Type { available, locked, busy };
    // What the player must have built to reach the tile.
    enum class Level { normal, bridge, afterMountain };

    Type type = Type::available;
    Level level = Level::normal;
    int x = 0;
    int z = 0;
    Ref<MapElement> mapElement;
    // The low corner, from the grid's own corner.
    Vec3 globalPosition;

    // "0,2": the type and the level. Throws std::runtime_error for any other text.
    static TileData FromCompactString(std::string_view text);
    std::string GetCompactString() const;
    float GetDistance(IntVector2 other) const;
    IntVector2 coordinates() const { return {x, z}; }
};

// The tiles under a footprint, x running fastest. One that lies off the grid is null.
using TileBlock = std::vector<TileData*>;

// The grid, as the text asset "tiles-data" gives it.
struct TilesData {
    // Row by row: the index is x + z * width.
    std::vector<TileData> tiles;
    int width = 0;
    int height = 0;
    float tileSize = 0;
    // Where an editor shows the grid. The game always centres it on the world's origin.
    float x = 0;
    float z = 0;
    Vec3 mapOffset;

    TilesData() = default;
    // All available.
    TilesData(int width, int height, float tileSize);

    // Throws std::runtime_error unless the document holds a whole grid.
    static TilesData Load(std::string_view xml);
    // The same from a file, whose path the error then names.
    static TilesData LoadFile(const std::string& path);
    void Save(const std::string& path) const;
    void InitTiles();
    // A picture for debugging, with a line for each x.
    std::string ToStirng() const;
};

} // namespace marnavo
