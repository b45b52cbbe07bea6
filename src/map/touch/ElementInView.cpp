#include "map/touch/ElementInView.h"

#include "map/SceneManager.h"
#include "map/decorators/BodyDecorator.h"
#include "map/tiles/TileManager2.h"

namespace marnavo {
namespace {

// In tiles along the line of sight: no picture hides more ground behind it.
constexpr float tallest = 5;
constexpr float step = 0.5f;
// Roofs are domes and gables, so a picture is taken for a box that ends this far below its highest point.
constexpr float roofAllowance = 0.85f;

// How many tiles of ground the picture hides behind the element's footprint.
float HiddenTiles(const MapElement& element) {
    const auto body = element.node().GetInChildren<BodyDecorator>();
    if (!body || !body->skeletonAnimation)
        return 0;
    const float top = body->skeletonAnimation->bounds().max().y / TileManager2::instance()->tilesData().tileSize;
    return std::min(tallest, top * roofAllowance - element.size().x * 0.4f);
}

// The point of the ground that lies that many tiles further down the screen.
Vec3 Nearer(Vec3 groundPoint, float tiles) {
    return groundPoint + Vec3{1, 0, -1} * tiles * TileManager2::instance()->tilesData().tileSize;
}

// Only what has more of it takes a touch from the element on the touched tile.
enum class Claim { none, decoration, building };

Claim ClaimOf(const MapElement* element) {
    const BuildingFamily family = element ? SceneManager::GetBuildingFamily(element->type) : BuildingFamily::blocks;
    if (family == BuildingFamily::blocks)
        return Claim::none;
    return family == BuildingFamily::decoratives ? Claim::decoration : Claim::building;
}

} // namespace

bool Covers(const MapElement& element, Vec3 groundPoint) {
    TileManager2& grid = *TileManager2::instance();
    const TileBlock footprint = grid.GetTiles(element);
    for (float tiles = HiddenTiles(element); tiles > 0; tiles -= step)
        if (const TileData* tile = grid.GetTile(Nearer(groundPoint, tiles));
            tile && std::ranges::count(footprint, tile))
            return true;
    return false;
}

Ref<MapElement> ElementInView(Vec3 groundPoint) {
    TileManager2& grid = *TileManager2::instance();
    const auto elementAt = [&](Vec3 point) { return grid.GetMapElementByPosition(grid.GetTilePosition(point)); };
    const auto standingThere = elementAt(groundPoint);
    for (float tiles = tallest; tiles > 0; tiles -= step) {
        const auto nearer = elementAt(Nearer(groundPoint, tiles));
        if (ClaimOf(nearer) > ClaimOf(standingThere) && HiddenTiles(*nearer) >= tiles)
            return nearer;
    }
    return standingThere;
}

} // namespace marnavo
