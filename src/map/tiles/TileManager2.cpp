/*
 * Keeps which element holds which tile, converts between world points and tiles, and answers what
 * is free. Placing and clearing go through Hold, which also keeps _roads sorted by tile index and
 * marks the networks as out of date when a road comes or goes; NetworkOf works them out again when
 * next asked. Searches for a spot are handed to ProperPositionFactory, which only reads the grid,
 * and their results are written into the element's record here.
 */
#include "map/tiles/TileManager2.h"

#include "base/Arithmetic.h"
#include "core/AppController.h"
#include "core/resources/ResourceManager.h"
#include "map/SceneManager.h"
#include "map/buildings/Building.h"
#include "map/tiles/ProperPositionFactory.h"
#include "net/thrift/CityRecords.h"
#include "ui/alerts/LogManager.h"

namespace marnavo {
namespace {

TilesData LoadShippedGrid() {
    const std::string* xml = ResourceManager::GetTextAsset("tiles-data");
    return TilesData::Load(xml ? *xml : "");
}

// A bridge at level 0 does not count, and without a scene the answer is false.
bool BridgeStands() {
    const auto scene = SceneManager::instance();
    const auto bridge = scene ? scene->mapElements.Get<Building>(MapElementType::bridge) : nullptr;
    return bridge && bridge->level() > 0;
}

} // namespace

TileManager2::TileManager2() : TileManager2(LoadShippedGrid()) {}

// The tiles are visited in index order, which leaves _roads sorted as FindRoad's binary search
// needs. The offset is half the grid: 160 by 120 tiles of 0.25 give (20, 0, 15).
TileManager2::TileManager2(TilesData grid)
    : _tilesData(std::move(grid)),
      _mapOffset{_tilesData.tileSize * _tilesData.width * 0.5f, 0, _tilesData.tileSize * _tilesData.height * 0.5f} {
    for (TileData& tile : tiles())
        if (MapElement::IsRoadBlock(&tile))
            _roads.push_back(RoadOn(tile));
}

int TileManager2::GetTileIndex(std::int64_t x, std::int64_t z) const {
    const bool inside = x >= 0 && x < _tilesData.width && z >= 0 && z < _tilesData.height;
    return inside ? static_cast<int>(x + z * _tilesData.width) : -1;
}

int TileManager2::GetTileIndex(Vec3 globalPosition) const {
    const auto [x, z] = GetTilePosition(globalPosition);
    return GetTileIndex(x, z);
}

TileData* TileManager2::GetTile(std::int64_t x, std::int64_t z) {
    const int index = GetTileIndex(x, z);
    return index < 0 ? nullptr : &tiles()[index];
}

TileData* TileManager2::GetTile(Vec3 position) {
    const auto [x, z] = GetTilePosition(position);
    return GetTile(x, z);
}

IntVector2 TileManager2::GetTilePosition(Vec3 globalPosition) const {
    const Vec3 inTiles = TransformPointToLocal(globalPosition) / _tilesData.tileSize;
    // Rounding down, not towards zero, keeps points just below the low edge off the grid: -0.4
    // becomes -1 and not 0.
    return {Truncate<int>(std::floor(inTiles.x)), Truncate<int>(std::floor(inTiles.z))};
}

Ref<MapElement> TileManager2::GetMapElementByPosition(IntVector2 position) {
    const TileData* tile = GetTile(position.x, position.z);
    return tile ? tile->mapElement : nullptr;
}

TileData* TileManager2::GetCenterTile(const MapElement& element) {
    return GetCenterTile(element.buildingData->x, element.buildingData->y, element.size());
}

// The tile's globalPosition counts from the grid's low corner, so the offset is taken off to reach
// the world. A 3 by 2 block then adds half a tile along x and nothing along z.
Vec3 TileManager2::GetCenterPosition(Vec3 globalPosition, IntVector2 blockSize) const {
    const float halfTile = _tilesData.tileSize / 2;
    return globalPosition - _mapOffset + Vec3{blockSize.x % 2 * halfTile, 0, blockSize.z % 2 * halfTile};
}

IntVector2 TileManager2::GetCornerTile(Vec3 position, IntVector2 size) {
    const TileData* center = GetTile(position);
    return center ? IntVector2{center->x - size.x / 2, center->z - size.z / 2} : IntVector2{};
}

TileBlock TileManager2::GetTiles(const MapElement& element) {
    return BlockAround(GetTilePosition(element.position()), element.size());
}

// Tiles off the grid stay in the block as null, which makes AreTilesAvailable refuse it.
// GetTilesIndexes leaves them out instead.
TileBlock TileManager2::BlockAround(IntVector2 center, IntVector2 size) {
    TileBlock block;
    for (int z = 0; z < size.z; ++z)
        for (int x = 0; x < size.x; ++x)
            block.push_back(GetTile(std::int64_t{center.x} - size.x / 2 + x, std::int64_t{center.z} - size.z / 2 + z));
    return block;
}

std::vector<int> TileManager2::GetTilesIndexes(std::int64_t x, std::int64_t z, IntVector2 size) const {
    std::vector<int> indexes;
    for (int row = 0; row < size.z; ++row)
        for (int column = 0; column < size.x; ++column)
            if (const int index = GetTileIndex(x + column, z + row); index >= 0)
                indexes.push_back(index);
    return indexes;
}

Vec3 TileManager2::Place(MapElement& element) {
    SetElement(element);
    return GetPlace(element);
}

// Takes the tiles whoever held them, and frees none that the element holds elsewhere. ClearTiles
// finds those by the element's position, so it must run before the element is moved.
void TileManager2::SetElement(MapElement& element) {
    for (const int index : GetTilesIndexes(element.buildingData->x, element.buildingData->y, element.size()))
        Hold(tiles()[index], element);
}

Vec3 TileManager2::GetPlace(const MapElement& element) {
    if (const TileData* center = GetCenterTile(element))
        return GetCenterPosition(center->globalPosition, element.size());
    return {static_cast<float>(element.buildingData->x), 0, static_cast<float>(element.buildingData->y)};
}

// The tiles come from where the element stands but the result from its record, so the two agree
// only when the record already names that footprint.
Vec3 TileManager2::PlaceByTransformPosition(MapElement& element) {
    for (TileData* tile : GetTiles(element))
        if (tile)
            Hold(*tile, element);
    return GetPlace(element);
}

void TileManager2::ClearTiles(const MapElement& element) {
    // Tiles that another element has taken since are left to it.
    for (TileData* tile : GetTiles(element))
        if (tile && tile->mapElement == &element)
            Hold(*tile, nullptr);
}

void TileManager2::Hold(TileData& tile, Ref<MapElement> element) {
    tile.mapElement = element;
    const auto [road, listed] = FindRoad(tile.x, tile.z);
    if (MapElement::IsRoadBlock(&tile)) {
        // The tile held a road before and still does, so the networks stay as they were and only
        // the entry is renewed.
        if (listed) {
            *road = RoadOn(tile);
        } else {
            // FindRoad gave the first entry with a higher index, so inserting before it keeps the
            // list sorted.
            _roads.insert(road, RoadOn(tile));
            _networksKnown = false;
        }
    } else if (listed) {
        _roads.erase(road);
        _networksKnown = false;
    }
    // This tile is the one behind (x + 1, z + 1), so a road there must have its copy of what
    // stands behind it renewed. It is looked up afresh because insert and erase invalidate
    // iterators.
    if (const auto [ahead, found] = FindRoad(std::int64_t{tile.x} + 1, std::int64_t{tile.z} + 1); found)
        *ahead = RoadOn(*ahead->tile);
}

std::pair<std::vector<TileManager2::Road>::iterator, bool> TileManager2::FindRoad(std::int64_t x, std::int64_t z) {
    const int index = GetTileIndex(x, z);
    if (index < 0)
        return {_roads.end(), false};
    const auto road =
        std::ranges::lower_bound(_roads, index, {}, [this](const Road& road) { return IndexOf(*road.tile); });
    return {road, road != _roads.end() && road->tile == &tiles()[index]};
}

TileManager2::Road TileManager2::RoadOn(TileData& tile) {
    const auto behind = GetMapElementByPosition({tile.x - 1, tile.z - 1});
    return {.tile = &tile,
            .element = tile.mapElement,
            .behind = behind,
            .behindType = behind ? behind->type : MapElementType::none};
}

const std::vector<TileManager2::Road>& TileManager2::roads() {
    // Destroyed roads are dropped on reading, so this call can shift the entries. Do not call it,
    // or set or clear elements, while walking the list.
    if (std::erase_if(_roads, [](const Road& road) { return !road.element; }) > 0)
        _networksKnown = false;
    return _roads;
}

// The tile must be one of this grid's own and not a copy, because IndexOf works from its address.
int TileManager2::NetworkOf(const TileData& tile) {
    if (!_networksKnown)
        FindNetworks();
    return _networks[IndexOf(tile)];
}

// Floods outwards from each road that has no number yet, giving one number to all it reaches. Two
// separate lines become 0 and 1, and roads that touch only at a corner are not joined.
void TileManager2::FindNetworks() {
    _networks.assign(tiles().size(), -1);
    int networks = 0;
    std::vector<const TileData*> toVisit;
    for (const Road& road : roads()) {
        if (_networks[IndexOf(*road.tile)] >= 0)
            continue;
        _networks[IndexOf(*road.tile)] = networks;
        toVisit.push_back(road.tile);
        while (!toVisit.empty()) {
            const TileData& reached = *toVisit.back();
            toVisit.pop_back();
            for (const auto [dx, dz] : {std::pair(-1, 0), {0, 1}, {1, 0}, {0, -1}}) {
                const TileData* next = GetTile(std::int64_t{reached.x} + dx, std::int64_t{reached.z} + dz);
                if (MapElement::IsRoadBlock(next) && _networks[IndexOf(*next)] < 0) {
                    // Numbered when pushed, not when visited, so that no tile is pushed twice.
                    _networks[IndexOf(*next)] = networks;
                    toVisit.push_back(next);
                }
            }
        }
        ++networks;
    }
    // Set last, because roads() may have cleared the flag above.
    _networksKnown = true;
}

void TileManager2::ClearPlacedOnElement(const MapElement& element) {
    for (TileData* tile : GetTiles(element))
        if (tile && tile->mapElement)
            tile->mapElement->placedOnElement = nullptr;
}

bool TileManager2::IsTileAvailable(const TileData* tile, bool showWarning) const {
    if (!tile)
        return false;
    if (AppController::freeBuildingsMovement())
        return true;
    // The type is tested first, so a busy or locked tile raises no alert. The level comes before
    // the holder, so an occupied tile beyond the bridge still can.
    return tile->type == TileData::Type::available && IsTileLevelAvailable(*tile, showWarning) && !tile->mapElement;
}

bool TileManager2::IsTileLevelAvailable(const TileData& tile, bool showWarning) const {
    using Level = TileData::Level;
    if (tile.level == Level::normal || AppController::freeBuildingsMovement())
        return true;
    if (tile.level != Level::bridge && tile.level != Level::afterMountain)
        return false;
    if (BridgeStands())
        return true;
    if (showWarning && !AppController::MAP_VISIT())
        NeedBridge();
    return false;
}

// Stops at the first tile refused, so one call raises at most one alert.
bool TileManager2::AreTilesAvailable(const TileBlock& block, bool showWarn) const {
    return std::ranges::all_of(block, [&](const TileData* tile) { return IsTileAvailable(tile, showWarn); });
}

void TileManager2::NeedBridge() {
    LogManager::instance()->Alert("need_bridge");
}

// Writes the record but takes no tiles; the spot stays free for others until Place or SetElement
// is called. When nothing is found the record is unchanged.
std::optional<Vec3> TileManager2::FindEmptySpot(MapElement& element, Vec3 prefredPoint,
                                                const std::function<bool(Vec3)>& acceptable) {
    const auto corner =
        ProperPositionFactory(*this).GetProperPosition(element.size(), element.type, prefredPoint, acceptable);
    if (!corner)
        return std::nullopt;
    element.buildingData->x = corner->x;
    element.buildingData->y = corner->z;
    return GetPlace(element);
}

TileData* TileManager2::GetNearRoadTileOf(MapElementType placedAroundType, IntVector2 offset) {
    return ProperPositionFactory(*this).GetRoadTileWithoutPlacedOnElement(offset, placedAroundType);
}

TileData* TileManager2::PlaceNearRoadTileOf(MapElement& toBePlacedElement, MapElementType placedAroundType,
                                            IntVector2 offset) {
    TileData* road = GetNearRoadTileOf(placedAroundType, offset);
    if (road) {
        toBePlacedElement.buildingData->x = road->x;
        toBePlacedElement.buildingData->y = road->z;
        // The tile stays the road's; the customer is only marked on the road's element, which
        // makes later searches pass over it. That element is present because roads() has just
        // dropped the destroyed ones.
        road->mapElement->placedOnElement = toBePlacedElement;
    }
    return road;
}

TileData* TileManager2::GetRandomRoadTile() {
    return ProperPositionFactory(*this).GetRandomRoadTile();
}

} // namespace marnavo
