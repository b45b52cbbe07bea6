/*
 * Builds the two level popups, the celebration of a new level and the preview of the next one.
 * Both share BuildUnlocks, which fills the fields of their common base, so ShowUnlocks works on
 * either without knowing which layout it has. Heights and texts that depend on the level are set
 * when the popup opens.
 */
#include "engine/widgets/layout/GridLayout.h"
#include "engine/widgets/layout/SizeHints.h"
#include "progress/levelup/LevelPopups.h"
#include "ui/buttons/NotifyButton.h"
#include "ui/panels/CustomSlider.h"
#include "ui/renderers/menu/LevelupRenderers.h"
#include "ui/skin/Skin.h"
#include "ui/tooltips/TooltipTriggers.h"

namespace marnavo {
namespace {

using namespace skin;

constexpr float dialogWidth = 1240;
// What the frame and the well leave of it.
constexpr float shelfWidth = dialogWidth - 180;

// Its cells stand in the middle until there are enough of them to scroll.
Widget<ListUI> Shelf(Node& parent, std::string name, Vec2 cellSize, Builder cell) {
    const auto list = HorizontalList(parent, std::move(name), {.cellSize = cellSize, .cell = cell});
    // The minimum width of 1060 keeps a short list as wide as the shelf; without that spare room
    // there would be nothing to centre its cells in.
    list->node().GetOrAdd<SizeHints>().SetMin(0, shelfWidth);
    list->node().Get<GridLayout>()->itemAlignment = AlignmentOf(Anchor::center);
    return list;
}

void BuildUnlocks(LevelUnlocksPopup& popup, Node& parent, std::string_view headingKey) {
    popup.unlocksHeading = Label(parent, "unlocked", headingKey, Look::heading);

    const auto buildings = Shelf(parent, "buildings", LevelupCellSize(levelupBuildingSide), BuildLevelupBuildingCell);
    popup.buildingList = buildings;
    // The list is its own section here, so hiding the section hides the list and frees its place
    // in the column.
    popup.buildingSection = buildings;

    const auto products = Shelf(parent, "products", LevelupCellSize(levelupProductSide), BuildLevelupProductCell);
    popup.productList = products;
    popup.productSection = products;
}

void BuildLevelup(Node& root) {
    auto& popup = root.Add<LevelupPopup>();
    // No title is given, because Open writes the level into the title label.
    const Dialog dialog = PopupDialog(popup, {.width = dialogWidth, .closeButton = false});
    popup.levelup = dialog.title;

    Node& rays = Shine(root, 1700);
    // Taking the frame's place among the siblings puts the rays before it, so they are drawn
    // behind the dialog.
    rays.SetSiblingIndex(dialog.frame.siblingIndex());

    popup.panel = Column(dialog.body, "panel", {.gap = 14});
    BuildUnlocks(popup, *popup.panel, "popup_levelup_unlocked");
    Label(*popup.panel, "earned", "popup_levelup_rewards", Look::heading);
    popup.rewardList = RowList(*popup.panel, "rewards", {.cellSize = {140, 140}, .cell = BuildLevelupRewardCell});

    // The button hangs on the frame and not in the body, so the panel's changing height does not
    // move it.
    Node& ok = Area(dialog.frame, "ok").Size(360, buttonHeight).At(Anchor::bottom, {0, -30});
    popup.okButton = ok.Add<AnimatedButton>();
    MakeButtonFace(ok, "popup_levelup_collect", Tone::green);
}

void BuildNextLevelInfo(Node& root) {
    auto& popup = root.Add<NextLevelInfoPopup>();
    const Dialog dialog = PopupDialog(popup, {.title = "popup_next_level_title", .width = dialogWidth});

    Node& progress = Row(dialog.body, "progress");
    // The tooltip trigger sits on the row itself, so the row has to take touches.
    CatchTouches(progress);
    progress.Add<SimpleTooltipTrigger>("xp_info_tooltip");
    Icon(progress, "icon", "xp", 88);
    popup.slider = LabelledBar(progress, "xp", Tone::turquoise).Width(760);
    popup.slider->format = CustomSlider::labelFormat::Ratio;

    // This column is not kept in a field: unlike the levelup panel, its height is not set by the
    // popup.
    BuildUnlocks(popup, Column(dialog.body, "panel", {.gap = 14}), "popup_next_level_unlocks");
    popup.okButton = TextButton(dialog.body, "ok", "ok");
}

const Template templates[] = {
    {"popups", "levelup_Popup", BuildLevelup},
    {"popups", "nextLevelInfo_Popup", BuildNextLevelInfo},
};

} // namespace
} // namespace marnavo
