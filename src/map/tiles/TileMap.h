#pragma once

#include "core/QovrelObject.h"
#include "map/tiles/TilesData.h"

#include <optional>

namespace marnavo {

class Template;
class WorldSprite;

// One tile of the editor's view of the grid: a flat square on the ground, tinted after the tile's kind.
class TileView : public Component {
public:
    // Into the grid of the map that made the view; null once the view has been removed.
    TileData* data = nullptr;

    WorldSprite& renderer();
    Node& transform() { return node(); }

private:
    Ref<WorldSprite> _renderer;
};

// The editor's view of the grid: one tinted square per tile, whose kind and level are changed one tile at a time and
// written back as the "tiles-data" text asset.
class TileMap : public QovrelObject {
public:
    TileMap();

    // The shape of a grid that `Generate` makes, and of the box collider that takes the pointer over the view.
    int width = 160;
    int height = 120;
    float tileSize = 0.25f;
    // Builds a view: a node with a `TileView` and its renderer.
    const Template* tileSource = nullptr;
    // The tints over the ground.
    Color normalMaterial;
    Color busyMaterial;
    Color lockedMaterial;
    Color bridgeMaterial;
    Color montainMaterial;
    // Row by row, as the grid's tiles.
    std::vector<Ref<TileView>> views;
    std::optional<TilesData> tilesData;

    // A fresh grid of this map's shape, every tile available at level normal, with the map's place as its origin.
    void Generate();
    // Without a grid, the shipped asset "tiles-data". Throws std::runtime_error when the asset is missing or broken.
    void Load(std::optional<TilesData> grid = std::nullopt);
    void Render(TileView& view) const;
    // A, B and L set the type and keep the level; M, N and P make the tile available at a level. Either case; any
    // other character changes nothing.
    void ChangeTileType(TileView& view, char mode);
    // Writes the grid under the data folder and removes the views.
    void Save();

    // The file that `Save` writes.
    static std::string SavePath();
    // What `Save` wrote last, or none when it has written nothing. Throws std::runtime_error when the file is there
    // but holds no whole grid.
    static std::optional<TilesData> ReadSaved();
    // The view over a world point, or null off the grid.
    TileView* ViewAt(Vec3 point);

private:
    void RemoveViews();
};

} // namespace marnavo
