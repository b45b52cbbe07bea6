#pragma once

#include "map/MapElement.h"
#include "map/tiles/TilesData.h"

#include <functional>

namespace marnavo {

// The grid: where its tiles are in the world, who stands on them, and which are free.
//
// A record holds the low corner of its footprint. An element stands in the middle of its footprint, on the "centre
// tile" at corner + size / 2: in the middle of that tile along an odd side, and on its low edge along an even one.
class TileManager2 : public QovrelObject, public Singleton<TileManager2> {
public:
    // Reads the asset "tiles-data".
    TileManager2();
    explicit TileManager2(TilesData grid);

    TilesData& tilesData() { return _tilesData; }
    std::vector<TileData>& tiles() { return _tilesData.tiles; }
    // From the grid's low corner to the world's origin.
    Vec3 mapOffset() const { return _mapOffset; }

    // Off the grid, an index is -1 and a tile is null. Coordinates from outside may lie anywhere, and sums of them
    // are taken in 64 bits.
    int GetTileIndex(std::int64_t x, std::int64_t z) const;
    int GetTileIndex(Vec3 globalPosition) const;
    TileData* GetTile(std::int64_t x, std::int64_t z);
    TileData* GetTile(Vec3 position);
    IntVector2 GetTilePosition(Vec3 globalPosition) const;
    Ref<MapElement> GetMapElementByPosition(IntVector2 position);
    Vec3 TransformPointToLocal(Vec3 globalPoint) const { return globalPoint + _mapOffset; }

    // Footprints

    TileData* GetCenterTile(std::int64_t x, std::int64_t z, IntVector2 size) {
        return GetTile(x + size.x / 2, z + size.z / 2);
    }
    TileData* GetCenterTile(const MapElement& element);
    // Where an element stands whose centre tile has that `globalPosition`.
    Vec3 GetCenterPosition(Vec3 globalPosition, IntVector2 blockSize) const;
    IntVector2 GetCornerTile(Vec3 position, IntVector2 size);
    // Under the element where it stands now, whatever its record says.
    TileBlock GetTiles(const MapElement& element);
    TileBlock GetTiles(const TileData& center, IntVector2 size) { return BlockAround(center.coordinates(), size); }
    std::vector<int> GetTilesIndexes(std::int64_t x, std::int64_t z, IntVector2 size) const;

    // Who stands where

    // Takes the tiles that the record names, and gives the element's position there.
    Vec3 Place(MapElement& element);
    void SetElement(MapElement& element);
    Vec3 GetPlace(const MapElement& element);
    Vec3 PlaceByTransformPosition(MapElement& element);
    // Frees those tiles under the element that it holds.
    void ClearTiles(const MapElement& element);
    void ClearPlacedOnElement(const MapElement& element);

    // What is free. A warning is the alert that asks for the bridge.

    bool IsTileAvailable(const TileData* tile, bool showWarning) const;
    bool IsTileLevelAvailable(const TileData& tile, bool showWarning) const;
    bool AreTilesAvailable(const TileBlock& block, bool showWarn) const;

    // Writes a free corner near the point into the element's record, and gives its position. Empty on a full map.
    // With `acceptable`, a place that it accepts while there is one.
    std::optional<Vec3> FindEmptySpot(MapElement& element, Vec3 prefredPoint,
                                      const std::function<bool(Vec3 place)>& acceptable = {});
    // A road beside that kind, or any for `none`, with no other customer within a block of the size `offset`.
    TileData* GetNearRoadTileOf(MapElementType placedAroundType, IntVector2 offset);
    // The same, and the road is taken by the element.
    TileData* PlaceNearRoadTileOf(MapElement& toBePlacedElement, MapElementType placedAroundType, IntVector2 offset);
    TileData* GetRandomRoadTile();

    // A tile that holds a road, with what stands on the tile behind it, one lower along both axes.
    struct Road {
        TileData* tile;
        Ref<MapElement> element;
        Ref<MapElement> behind;
        MapElementType behindType = MapElementType::none;
    };
    // The roads in the grid's order. The list follows the elements as they are set and cleared, so that looking for a
    // road costs what the roads do and not what the grid does; a road destroyed without being cleared leaves it here.
    const std::vector<Road>& roads();
    // Which network the road on that tile belongs to, of the roads that join one another along a side; -1 for a
    // tile without a road. Two roads in different networks have no route between them. A road destroyed without
    // being cleared may still join its network until the roads next change.
    int NetworkOf(const TileData& tile);

private:
    TileBlock BlockAround(IntVector2 center, IntVector2 size);
    // Gives the tile its element, and keeps the list of roads.
    void Hold(TileData& tile, Ref<MapElement> element);
    // Where the road on that tile is in the list, or would be, and whether it is there.
    std::pair<std::vector<Road>::iterator, bool> FindRoad(std::int64_t x, std::int64_t z);
    Road RoadOn(TileData& tile);
    int IndexOf(const TileData& tile) const { return static_cast<int>(&tile - _tilesData.tiles.data()); }
    void FindNetworks();
    static void NeedBridge();

    TilesData _tilesData;
    Vec3 _mapOffset;
    // By the tiles' indexes.
    std::vector<Road> _roads;
    // For each tile, found when first asked after the roads changed.
    std::vector<int> _networks;
    bool _networksKnown = false;
};

} // namespace marnavo
