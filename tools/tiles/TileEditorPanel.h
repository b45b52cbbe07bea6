#pragma once

#include "engine/scene/Component.h"
#include "map/tiles/TilesData.h"

namespace marnavo {

class Image;
class TextLocalization;
class TileMap;

// What the editor tells on the terminal, in the window: the letters with the tints that they give, the picked tile,
// and whether the grid was saved.
class TileEditorPanel : public Component {
public:
    // The keys of the legend, in its order.
    static constexpr std::string_view letters = "ABLNPM";

    // A tile's tint for each letter, over a patch of ground.
    std::vector<Ref<Image>> swatches;
    // Where the picked tile lies, and what it is.
    Ref<TextLocalization> tileText;
    Ref<TextLocalization> kindText;
    Ref<TextLocalization> saveText;

    // The swatches take the map's tints.
    void TintAs(const TileMap& map);
    void ShowTile(const TileData& tile);
    void ShowSaved(bool succeeded);
    // The grid has changed since it was saved.
    void HideSaved();
    // Whether a point of the window lies on the panel, which the pointer then uses rather than the map.
    bool Covers(Vec2 screenPoint);
};

} // namespace marnavo
