#include "map/touch/ElementInView.h"

#include "engine/render/Camera.h"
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

// The share of a picture that may lie under another in front of it and still leave it in plain sight.
constexpr float coveredAtMost = 0.2f;

float Area(const Rect& rect) {
    return std::max(rect.width, 0.0f) * std::max(rect.height, 0.0f);
}

Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 low{std::max(a.x, b.x), std::max(a.y, b.y)};
    const Vec2 high{std::min(a.max().x, b.max().x), std::min(a.max().y, b.max().y)};
    return Rect::Between(low, {std::max(low.x, high.x), std::max(low.y, high.y)});
}

// Nearer the camera, and so drawn over what lies behind.
float Depth(Vec3 place) {
    return place.x - place.z;
}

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

std::optional<Rect> DrawnRect(const MapElement& element) {
    const auto body = element.node().GetInChildren<BodyDecorator>();
    const Ref<Camera> camera = Camera::main();
    if (!body || !body->skeletonAnimation || !camera)
        return std::nullopt;
    const Drawable& picture = *body->skeletonAnimation;
    return picture.Place(camera->projection()).MapBounds(picture.bounds());
}

namespace {

// The element's picture and where it stands, or one of its kind's when the element, just made, has no pose yet.
std::optional<std::pair<Rect, Vec3>> PictureOfItsKind(const MapElement& element) {
    if (const std::optional<Rect> drawn = DrawnRect(element); drawn && Area(*drawn) > 0)
        return std::pair(*drawn, element.position());
    for (const Ref<MapElement>& other : SceneManager::instance()->mapElements.all())
        if (other->type == element.type)
            if (const std::optional<Rect> drawn = DrawnRect(*other); drawn && Area(*drawn) > 0)
                return std::pair(*drawn, other->position());
    return std::nullopt;
}

} // namespace

std::function<bool(Vec3 place)> InPlainSight(const MapElement& element) {
    const Ref<Camera> camera = Camera::main();
    if (!camera)
        return {};
    const auto picture = PictureOfItsKind(element);
    if (!picture)
        return {};
    const auto& [own, standing] = *picture;
    const Vec3 from = camera->WorldToScreen(standing);
    struct Picture {
        Rect drawn;
        float depth;
    };
    std::vector<Picture> others;
    for (const Ref<MapElement>& other : SceneManager::instance()->mapElements.all())
        if (other.get() != &element && ClaimOf(other.get()) == Claim::building)
            if (const std::optional<Rect> drawn = DrawnRect(*other))
                others.push_back({*drawn, Depth(other->position())});
    return [own, others = std::move(others), from, camera](Vec3 place) {
        const Vec3 shift = camera ? camera->WorldToScreen(place) - from : Vec3{};
        const Rect moved{own.x + shift.x, own.y + shift.y, own.width, own.height};
        float covered = 0;
        for (const Picture& other : others)
            if (other.depth > Depth(place))
                covered += Area(Intersection(moved, other.drawn));
        return covered <= coveredAtMost * Area(moved);
    };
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
