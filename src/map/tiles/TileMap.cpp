/*
 * Shows the tile grid as tinted squares for editing. Load takes a grid, from Generate, from the
 * caller or from the shipped asset, and makes one view per tile, in the same order. Each view
 * points straight into tilesData, so ChangeTileType edits the grid itself and then repaints the
 * view. The views must therefore go before the grid is replaced, and its tiles must not be resized
 * while views exist. Save writes the grid and takes the views down.
 */
#include "map/tiles/TileMap.h"

#include "base/Ulvlogger.h"
#include "core/resources/ResourceManager.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Collider.h"
#include "engine/render/WorldSprite.h"
#include "engine/scene/Template.h"
#include "map/MapLayers.h"
#include "platform/Platform.h"

#include <filesystem>

namespace marnavo {
namespace {

// Over the painted ground and its flat props.
constexpr int tintOrder = 2;
// A square of one unit whose rim is fainter than its inside, so that neighbouring tiles of one kind stay apart.
constexpr int squarePixels = 16;
constexpr std::uint8_t rimAlpha = 90;

const SpritePtr& Square() {
    static const SpritePtr square = [] {
        Bitmap picture(squarePixels, squarePixels, {255, 255, 255, 255});
        for (int i = 0; i < squarePixels; ++i)
            for (const auto [x, y] : {std::pair{i, 0}, {i, squarePixels - 1}, {0, i}, {squarePixels - 1, i}})
                picture.at(x, y).a = rimAlpha;
        return Sprite::FromBitmap(std::move(picture), {0.5f, 0.5f}, squarePixels);
    }();
    return square;
}

void BuildTileView(Node& root) {
    auto& renderer = root.Add<WorldSprite>(Square());
    // The square must keep the rotation that Load gives it to lie on the ground.
    renderer.facesCamera = false;
    renderer.SetSortingLayer(MapLayers::ground);
    renderer.SetSortingOrder(tintOrder);
    root.Add<TileView>();
}

const Template tileView(EnumName(PrefabType::others), "TileView", BuildTileView);

} // namespace

WorldSprite& TileView::renderer() {
    // Looked up once and kept; the node must carry a WorldSprite, as BuildTileView arranges.
    if (!_renderer)
        _renderer = node().Get<WorldSprite>();
    return *_renderer;
}

TileMap::TileMap()
    : tileSource(&tileView),
      normalMaterial(Color::Rgb(0xFFFFFF, 0.3f)),
      busyMaterial(Color::Rgb(0xFF8A00, 0.75f)),
      lockedMaterial(Color::Rgb(0xFF1414, 0.8f)),
      bridgeMaterial(Color::Rgb(0x00C8FF, 0.6f)),
      montainMaterial(Color::Rgb(0xB13CF0, 0.6f)) {}

void TileMap::Generate() {
    TilesData grid(width, height, tileSize);
    const Vec3 origin = node().position();
    grid.x = origin.x;
    grid.z = origin.z;
    grid.InitTiles();
    Load(std::move(grid));
}

void TileMap::Load(std::optional<TilesData> grid) {
    // Reading comes before any change, so a missing or broken asset throws with the old grid and
    // views still in place.
    if (!grid) {
        const std::string* xml = ResourceManager::GetTextAsset("tiles-data");
        if (!xml)
            throw std::runtime_error("tiles-data: the asset is missing");
        grid = TilesData::Load(*xml);
    }
    // The old views point into the old grid's tiles, which the next assignment destroys.
    RemoveViews();
    tilesData = std::move(grid);

    const float side = tilesData->tileSize;
    const Vec3 offset = tilesData->mapOffset;
    views.reserve(tilesData->tiles.size());
    for (TileData& tile : tilesData->tiles) {
        auto& view = tileSource->Instantiate<TileView>(node());
        view.data = &tile;
        Render(view);
        Node& place = view.transform();
        place.SetLocalAngles({90, 0, 0});
        place.SetLocalScale({side, side, 1});
        // The half puts the square's middle on the tile's middle: with a side of 0.25 and an
        // offset of 20, tile 0 lies at -19.875.
        place.SetPosition({(tile.x + 0.5f) * side - offset.x, 0, (tile.z + 0.5f) * side - offset.z});
        views.emplace_back(&view);
    }
    node().GetOrAdd<Collider>().size = {tileSize * width, 0.01f, tileSize * height};
}

void TileMap::Render(TileView& view) const {
    if (!view.data)
        return;
    const TileData& tile = *view.data;
    // The type wins over the level, so a busy tile beyond the mountain shows as busy. Only an
    // available tile shows its level.
    const auto material = [&] {
        using enum TileData::Type;
        if (tile.type == busy)
            return busyMaterial;
        if (tile.type == locked)
            return lockedMaterial;
        switch (tile.level) {
        case TileData::Level::afterMountain: return montainMaterial;
        case TileData::Level::bridge: return bridgeMaterial;
        default: return normalMaterial;
        }
    };
    view.renderer().color = material();
}

void TileMap::ChangeTileType(TileView& view, char mode) {
    if (!view.data)
        return;
    TileData& tile = *view.data;
    using enum TileData::Type;
    using Level = TileData::Level;
    // After B, a tile of level bridge keeps that level, so A brings back its bridge tint; N would
    // reset it to normal.
    switch (mode) {
    case 'A':
    case 'a': tile.type = available; break;
    case 'B':
    case 'b': tile.type = busy; break;
    case 'L':
    case 'l': tile.type = locked; break;
    case 'M':
    case 'm': tile.type = available, tile.level = Level::afterMountain; break;
    case 'N':
    case 'n': tile.type = available, tile.level = Level::normal; break;
    case 'P':
    case 'p': tile.type = available, tile.level = Level::bridge; break;
    default: return;
    }
    Render(view);
}

void TileMap::Save() {
    if (!tilesData) {
        Ulvlogger::LogError("tilesData not found.");
        return;
    }
    tilesData->Save(SavePath());
    // The grid itself stays in tilesData, but ViewAt finds nothing until Load or Generate makes
    // views again.
    RemoveViews();
}

std::string TileMap::SavePath() {
    return Platform::instance().dataFolder() + "/Resources/Texts/tiles-data.xml";
}

std::optional<TilesData> TileMap::ReadSaved() {
    const std::string path = SavePath();
    std::error_code unknown;
    // Only a certain absence counts as nothing saved. If the check itself fails, loading is still
    // tried, so that the trouble is not taken for a missing file.
    if (!std::filesystem::exists(path, unknown) && !unknown)
        return std::nullopt;
    return TilesData::LoadFile(path);
}

TileView* TileMap::ViewAt(Vec3 point) {
    if (!tilesData)
        return nullptr;
    const Vec3 local = point + tilesData->mapOffset;
    const auto x = static_cast<int>(std::floor(local.x / tilesData->tileSize));
    const auto z = static_cast<int>(std::floor(local.z / tilesData->tileSize));
    // Tested before the index is formed, because x = -1 in row 1 would otherwise land on the last
    // tile of row 0.
    if (x < 0 || z < 0 || x >= tilesData->width || z >= tilesData->height)
        return nullptr;
    const auto index = static_cast<std::size_t>(x + z * tilesData->width);
    return index < views.size() ? views[index].get() : nullptr;
}

// Now, and last first: the views are the map's last children, so that each leaves the end of the list and a grid
// of thousands of tiles goes at once rather than in time that grows with the square of its size.
void TileMap::RemoveViews() {
    for (auto view = views.rbegin(); view != views.rend(); ++view) {
        // A view destroyed elsewhere has left a null reference here.
        if (!*view)
            continue;
        (*view)->data = nullptr;
        (*view)->node().DestroyImmediately();
    }
    views.clear();
}

} // namespace marnavo
