/*
 * Lays out the editor's legend and status lines and writes to them as the editor works.
 * BuildTileEditorPanel runs when the template is instantiated and stores the swatches and labels
 * that the methods use later. Swatches start clear and get their colour from TintAs. The lines on
 * the picked tile and on the save stay hidden until ShowTile and ShowSaved have something to tell,
 * and HideSaved takes the latter away again.
 */
#include "tools/tiles/TileEditorPanel.h"

#include "core/text/Texts.h"
#include "engine/widgets/UiRect.h"
#include "map/tiles/TileMap.h"
#include "ui/skin/Skin.h"

namespace marnavo {
namespace {

// The names of what a letter makes, by type and by level, which the picked tile is told by too.
constexpr std::string_view typeKeys[] = {"tile_available", "tile_locked", "tile_busy"};
// Like typeKeys, indexed by the enum's number, so the order must follow the enum's.
constexpr std::string_view levelKeys[] = {"tile_normal", "tile_bridge", "tile_afterMountain"};

// A name for each letter of the legend.
constexpr std::string_view letterKeys[] = {"tile_available", "tile_busy",   "tile_locked",
                                           "tile_normal",    "tile_bridge", "tile_afterMountain"};
// The rows take letter and name by the same index. Only the count is checked here, so the order
// must be kept by hand.
static_assert(std::size(letterKeys) == TileEditorPanel::letters.size());

// The grass that the editor's camera shows where the ground has no picture, under each swatch's tint.
constexpr Color ground = Color::Rgb(0x9CC455);
constexpr float swatchSize = 56;
constexpr float width = 640;

// The name of a number that has one, or else the number.
std::string NameOf(std::span<const std::string_view> keys, int value) {
    // With three keys, 0 to 2 give a name, while 3 or -1 is shown as a number. The size is taken
    // as signed, so that a negative value compares rightly.
    if (value >= 0 && value < std::ssize(keys))
        return Texts::instance()->GetString(keys[value]);
    return Texts::instance()->InLocaleDigits(std::to_string(value));
}

using namespace skin;

void BuildTileEditorPanel(Node& root) {
    auto& panel = root.Add<TileEditorPanel>();
    MakeColumn(root, {.gap = 12, .padding = {36, 28}, .align = Anchor::topStart, .surface = Surface::parchment});
    SetWidth(root, width);
    PinTo(root, Anchor::topStart, {24, -24});

    Label(root, "title", "tile_editor_title", Look::heading);
    Paragraph(root, "pick", "tile_editor_pick", Look::small, Anchor::start);
    for (std::size_t index = 0; index < TileEditorPanel::letters.size(); ++index) {
        const std::string letter(1, TileEditorPanel::letters[index]);
        Node& row = Row(root, letter, {.gap = 20, .align = Anchor::start});
        Node& swatch = Picture(row, "swatch", {}, ground).Size(swatchSize, swatchSize);
        // The tint lies over a patch of ground, so a half-clear colour looks as it does on the
        // map. The swatches are stored in the order of the letters, which TintAs relies on.
        panel.swatches.emplace_back(Picture(swatch, "tint", {}, color::white.WithAlpha(0)).Fill());
        Label(row, "letter", {}, Look::heading).Size(swatchSize, swatchSize)->SetText(false, letter);
        Label(row, "name", letterKeys[index], Look::body, Anchor::start).Grow();
    }
    Paragraph(root, "levels", "tile_editor_levels", Look::small, Anchor::start);
    Paragraph(root, "keys", "tile_editor_keys", Look::small, Anchor::start);
    Divider(root);
    panel.tileText = Label(root, "tile", {}, Look::subheading, Anchor::start).Hidden();
    panel.kindText = Label(root, "kind", {}, Look::body, Anchor::start).Hidden();
    panel.saveText = Label(root, "saved", "tile_editor_saved", Look::subheading, Anchor::start).Hidden();
}

// Makes the layout known under the names by which BuildTileEditor asks for it.
const Template tileEditorPanel("hud", "TileEditorPanel", BuildTileEditorPanel);

} // namespace

void TileEditorPanel::TintAs(const TileMap& map) {
    // In the order of the letters: A, B, L, N, P, M. A and N share the normal tint.
    const Color tints[] = {map.normalMaterial, map.busyMaterial,   map.lockedMaterial,
                           map.normalMaterial, map.bridgeMaterial, map.montainMaterial};
    static_assert(std::size(tints) == letters.size());
    for (std::size_t index = 0; index < swatches.size(); ++index)
        swatches[index]->SetColor(tints[index]);
}

void TileEditorPanel::ShowTile(const TileData& tile) {
    tileText->SetText(true, "tile_editor_tile", tile.x, tile.z);
    kindText->SetText(true, "tile_editor_kind", NameOf(typeKeys, static_cast<int>(tile.type)),
                      NameOf(levelKeys, static_cast<int>(tile.level)));
    tileText->node().SetActive(true);
    kindText->node().SetActive(true);
}

void TileEditorPanel::ShowSaved(bool succeeded) {
    // One label tells both outcomes, so text and colour are set anew each time.
    saveText->SetText(true, succeeded ? "tile_editor_saved" : "tile_editor_not_saved");
    saveText->text().SetColor(succeeded ? skin::color::good : skin::color::bad);
    saveText->node().SetActive(true);
}

void TileEditorPanel::HideSaved() {
    saveText->node().SetActive(false);
}

// The whole rectangle counts, gaps between rows included. The editor asks only when a press
// begins, so a drag begun on the map may run across the panel.
bool TileEditorPanel::Covers(Vec2 screenPoint) {
    return RectOf(node()).worldRect().Contains(screenPoint);
}

} // namespace marnavo
