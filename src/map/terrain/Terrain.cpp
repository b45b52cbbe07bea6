/*
 * Builds the scenery under one node from two text assets. The backdrop, tilted to the isometric
 * view, holds the grass and over it the generated pieces, while props and the waterfall are placed
 * on the x-z plane of the land. Grass, pieces and flat props share the ground layer and are told
 * apart by sorting order alone; what stands upright takes the layer of its position.
 */
#include "map/terrain/Terrain.h"

#include "core/resources/ResourceManager.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldSprite.h"
#include "map/MapLayers.h"
#include "map/decorators/FixedSkeletonAnimation.h"
#include "map/terrain/MapGenerator.h"

#include <pugixml.hpp>

namespace marnavo {
namespace {

// On the ground layer, under and over all of the generator's pieces.
constexpr int grassOrder = -100000;
// Enough to top the pieces, whose orders run from 0 downwards.
constexpr int flatPropOrder = 1;
// Where the river leaves the mountains, in tiles.
constexpr Vec2 waterfallTile{8, 63};

// `area` is in the plane of the screen.
void LayGrass(Node& backdrop, Rect area) {
    const SpritePtr grass = ResourceManager::GetSprite("grass", AtlasName::map);
    if (!grass)
        return;
    const Vec2 size = grass->bounds().size();
    // Patches start at the lower left corner and may overhang the right and upper edges: a width
    // of 10 with patches of 4 takes three, reaching 12.
    for (float x = area.x; x < area.max().x; x += size.x) {
        for (float y = area.y; y < area.max().y; y += size.y) {
            Node& patch = backdrop.AddChild("grass");
            patch.SetLocalPosition(Vec3::From(Vec2{x, y} + size / 2));
            auto& picture = patch.Add<WorldSprite>(grass);
            picture.facesCamera = false;
            picture.SetSortingLayer(MapLayers::ground);
            picture.SetSortingOrder(grassOrder);
        }
    }
}

void LayGround(Node& backdrop, pugi::xml_node scenery) {
    const auto number = [&](const char* name) { return scenery.attribute(name).as_float(); };
    // The record gives the upper edge, while the area counts from its lower one: top 10 and height
    // 30 make y run from -20 to 10.
    const Rect area{number("left"), number("top") - number("height"), number("width"), number("height")};
    backdrop.SetLocalAngles(Camera::isometricAngles);
    LayGrass(backdrop, area);

    const int gridSize = scenery.attribute("gridSize").as_int();
    const float pieceSize = number("pieceSize");
    Node& pieces = backdrop.AddChild("Pieces");
    pieces.SetLocalPosition({area.x + pieceSize / 2, area.max().y - pieceSize / 2, 0});
    // The generator spaces pieces by gridSize / 100, so the scale brings that to pieceSize: for
    // 256 and 5.12 it is 2, and 2.56 * 2 = 5.12.
    pieces.SetLocalScale(Vec3::Uniform(pieceSize * 100 / gridSize));
    // It clears the children of its node, hence a node apart from the grass.
    pieces.Add<MapGenerator>(gridSize);
}

void AddProp(Node& props, pugi::xml_node record) {
    const std::string name = record.attribute("sprite").as_string();
    const Vec3 position{record.attribute("x").as_float(), 0, record.attribute("z").as_float()};
    Node& prop = props.AddChild(name);
    prop.SetLocalPosition(position);
    // A record without a scale reads as 0, which shrinks the prop to nothing.
    prop.SetLocalScale(Vec3::Uniform(record.attribute("scale").as_float()));

    auto& picture = prop.Add<WorldSprite>(AssetStore::instance().GetSprite("city", name));
    const bool isFlat = record.attribute("flat").as_bool();
    picture.SetSortingLayer(isFlat ? MapLayers::ground : MapLayers::At(position));
    picture.SetSortingOrder(isFlat ? flatPropOrder : 0);
}

void BuildWaterfall(Node& waterfall) {
    const Vec3 site = PlaceOnLand(waterfallTile);
    waterfall.SetLocalPosition(site);
    auto& water = waterfall.Add<FixedSkeletonAnimation>(ResourceManager::GetSkeleton("waterfall", SkeletonType::map));
    water.SetSortingLayer(MapLayers::At(site));
    water.SetAnimation("animation", true);
}

} // namespace

// Tiles count from a corner of the land, whose middle is the world's origin. On 96 by 96 tiles of
// 0.25, tile (8, 63) lands at (-10, 0, 3.75).
Vec3 PlaceOnLand(Vec2 tile) {
    // The sample land's own, should the grid be missing, which the tile manager reports.
    float width = 96;
    float height = 96;
    float tileSize = 0.25f;
    pugi::xml_document document;
    if (const std::string* xml = ResourceManager::GetTextAsset("tiles-data");
        xml && document.load_string(xml->c_str())) {
        const pugi::xml_node grid = document.child("TilesData");
        // Each attribute that is absent keeps its default by itself.
        width = grid.attribute("width").as_float(width);
        height = grid.attribute("height").as_float(height);
        tileSize = grid.attribute("tileSize").as_float(tileSize);
    }
    return Vec3{tile.x - width / 2, 0, tile.y - height / 2} * tileSize;
}

// Without readable scenery data nothing is built, not even the waterfall, though its place comes
// from the tile grid.
void BuildTerrain(Node& terrain) {
    pugi::xml_document document;
    const std::string* xml = ResourceManager::GetTextAsset("scenery-data");
    if (!xml || !document.load_string(xml->c_str()))
        return;
    const pugi::xml_node scenery = document.child("Scenery");
    LayGround(terrain.AddChild("Backdrop"), scenery);
    Node& props = terrain.AddChild("Props");
    for (const pugi::xml_node record : scenery.children("prop"))
        AddProp(props, record);
    terrain.AddChild("Waterfall", BuildWaterfall);
}

} // namespace marnavo
