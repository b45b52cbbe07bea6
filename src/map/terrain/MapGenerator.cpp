/*
 * Rebuilds the ground whenever its node is created: the node's old children go first, then each
 * atlas sprite whose name splits into three parts becomes a flat picture under it. Other sprites
 * of the atlas are passed over.
 */
#include "map/terrain/MapGenerator.h"

#include "base/Strings.h"
#include "core/resources/ResourceManager.h"
#include "engine/render/WorldSprite.h"
#include "map/MapLayers.h"

namespace marnavo {

void MapGenerator::OnCreated() {
    node().DestroyChildren();
    const auto atlas = ResourceManager::GetSpritesSheet(AtlasName::map);
    if (!atlas)
        return;
    const float side = _gridSize / 100.0f;
    for (const auto& [name, sprite] : *atlas) {
        const auto parts = Split(name, "-");
        if (parts.size() != 3)
            continue;
        const int column = ParseInt(parts[1]).value();
        const int row = ParseInt(parts[2]).value();

        Node& piece = node().AddChild(name);
        // With a grid size of 256 a side is 2.56, so column 2, row 1 lies at (5.12, -2.56).
        piece.SetLocalPosition({side * column, -side * row, 0});
        auto& picture = piece.Add<WorldSprite>(sprite);
        picture.facesCamera = false;
        picture.SetSortingLayer(MapLayers::ground);
        // Column 2, row 1 gets -41; orders stay distinct only while rows are below 20.
        picture.SetSortingOrder(-(column * 20 + row));
    }
}

} // namespace marnavo
