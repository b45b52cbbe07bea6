/*
 * Builds the widget trees of the city screens in code. Each screen builder adds its screen
 * component to the root, creates the widgets under it and stores them in the screen's public
 * fields. The screens use those fields without checking them for null, so a field left out here
 * fails when the screen first touches it. The table at the end pairs each builder with the name of
 * its template.
 */
#include "engine/widgets/SkeletonImage.h"
#include "hud/BuildingSheet.h"
#include "hud/screens/BuildingInfoScreen.h"
#include "hud/screens/ConstructionScreen.h"
#include "hud/screens/DecorationScreen.h"
#include "hud/screens/EditModeScreen.h"
#include "hud/screens/ObstacleScreen.h"
#include "hud/screens/ResidencyScreen.h"
#include "ui/renderers/BuildingInfoItemRenderer.h"
#include "ui/skin/Skin.h"
#include "ui/tutor/ButtonListeners.h"

namespace marnavo {
namespace {

using namespace skin;

// Gives the toolbar buttons of the construction, edit and decoration screens one common size.
Widget<Button> Tool(Node& tools, std::string name, const std::string& sprite, Tone tone) {
    return RoundButton(tools, std::move(name), sprite, tone).Size(132, 132);
}

// The title is fixed here, as ConstructionScreen has no field for it. All three buttons must be
// made, because Open subscribes to each; it hides the rotation button for a building that can't
// turn.
void BuildConstruction(Node& root) {
    auto& screen = root.Add<ConstructionScreen>();
    Node& toolbar = MapToolbar(screen);
    Label(toolbar, "title", "construction_hint", Look::lightSmall);
    Node& tools = Row(toolbar, "tools", {.gap = 36});
    screen.acceptButton = Tool(tools, "accept", "skin-glyph-check", Tone::green);
    // One button answers to two tutorial keys, for the first and the second building.
    screen.acceptButton->node().Add<ButtonTrainingListener>().key = {"point_confirm_building_first",
                                                                     "point_confirm_building_second"};
    screen.rotationButton = Tool(tools, "rotate", "icon-rotate", Tone::gold);
    screen.cancelButton = Tool(tools, "cancel", "skin-glyph-close", Tone::red);
}

// The title starts empty, and EditModeScreen writes it whenever its selection is set or cleared.
// The same code switches the rotate, floor and delete tools on and off, while the accept button
// stays.
void BuildEditMode(Node& root) {
    auto& screen = root.Add<EditModeScreen>();
    Node& toolbar = MapToolbar(screen);
    screen.titleText = Label(toolbar, "title", {}, Look::light);
    Node& tools = Row(toolbar, "tools", {.gap = 36});
    screen.acceptButton = Tool(tools, "accept", "skin-glyph-check", Tone::green);
    screen.rotationButton = Tool(tools, "rotate", "icon-rotate", Tone::gold);
    screen.floorButton = Tool(tools, "floor", "icon-floor", Tone::turquoise);
    screen.deleteButton = Tool(tools, "delete", "icon-delete", Tone::red);
}

// With a single tool there is no need for a row, so the button goes straight into the toolbar.
void BuildDecoration(Node& root) {
    auto& screen = root.Add<DecorationScreen>();
    Node& toolbar = MapToolbar(screen);
    screen.overlayMode = BaseScreen::OverlayMode::gradient;
    screen.titleText = Label(toolbar, "title", {}, Look::light);
    screen.deleteButton = Tool(toolbar, "delete", "icon-delete", Tone::red);
}

// The green disc and the upgrade icon are only starting values: ObstacleScreen::RefershElements
// swaps both sprites, to a red disc with an axe for an obstacle.
void BuildObstacle(Node& root) {
    auto& screen = root.Add<ObstacleScreen>();
    const Dialog dialog = BuildingSheet(screen, 980);
    Node& row = Row(dialog.body, "offer", {.gap = 32});
    screen.titleText = Paragraph(row, "message", {}, Look::heading).Grow();

    // The disc is image, button and parent of the icon at once. Disc and icon are kept in separate
    // fields so that their sprites can be changed one by one.
    const auto disc = Icon(row, "upgrade", "ellipse-green", 180);
    screen.upgradeButtonImage = disc;
    screen.upgradeButton = MakeButton(disc);
    screen.upgradeButtonIconImage = Icon(disc, "icon", "icon-upgrade", 116);
}

// Title and message are left empty for ResidencyScreen to fill from the house's level and
// population. It also hides the upgrade button at the highest level.
void BuildResidency(Node& root) {
    auto& screen = root.Add<ResidencyScreen>();
    const Dialog dialog = BuildingSheet(screen, 1280);
    AddLinkButtons(screen, dialog.frame);
    Node& row = Row(dialog.body, "offer", {.gap = 28});
    Icon(row, "people", "population", 150);

    Node& texts = Column(row, "texts", {.gap = 4}).Grow();
    screen.titleText = Label(texts, "level", {}, Look::heading, Anchor::start);
    screen.messageText = Paragraph(texts, "message", {}, Look::body, Anchor::start);
    screen.upgradeButton = TextButton(row, "upgrade", "residency_upgrade_confirm_button");
}

// Builds one cell of the list of kinds; BuildBuildingInfo passes this function to HorizontalList.
// The renderer gets its background and its icon through fields, as the screens do.
void BuildInfoCell(Node& cell) {
    auto& renderer = cell.Add<BuildingInfoItemRenderer>();
    renderer.iconBack = Back(cell, Surface::card);
    renderer.icon = Area(cell, "icon").Fill(18, 18).node().Add<SkeletonImage>();
}

// The dialog gets no title text here, because its title serves as the building's name and changes
// with the selected kind.
void BuildBuildingInfo(Node& root) {
    auto& screen = root.Add<BuildingInfoScreen>();
    const Dialog dialog = ScreenDialog(screen, {.width = 1560});
    screen.nameTextLocalization = dialog.title;

    Node& page = Row(dialog.body, "page", {.gap = 36});
    Node& stand = Area(page, "stand").Size(520, 440);
    Back(stand, Surface::well);
    screen.icon = Area(stand, "icon").Fill(30, 30).node().Add<SkeletonImage>();

    Node& facts = Column(page, "facts", {.gap = 8}).Grow();
    // These labels carry no text key; DisplayBuildingInfoData writes them anew for each page.
    screen.buildingTypeTextLocalization = Label(facts, "category", {}, Look::heading, Anchor::start);
    screen.unlockLevelTextLocalization = Label(facts, "unlockLevel", {}, Look::body, Anchor::start);
    screen.numLevelsTextLocalization = Label(facts, "levels", {}, Look::body, Anchor::start);
    Divider(facts);
    // The height is fixed, so a longer or shorter description doesn't move the list of kinds below
    // it.
    screen.infoTextLocalization = Paragraph(facts, "description", {}, Look::body, Anchor::topStart).Height(170);

    screen.listUI = HorizontalList(dialog.body, "kinds", {.cellSize = {180, 180}, .cell = BuildInfoCell});
}

const Template templates[] = {
    {"screens", "construction_Screen", BuildConstruction}, {"screens", "editmode_Screen", BuildEditMode},
    {"screens", "decoration_Screen", BuildDecoration},     {"screens", "obstacle_Screen", BuildObstacle},
    {"screens", "residency_Screen", BuildResidency},       {"screens", "buildinginfo_Screen", BuildBuildingInfo},
};

} // namespace

} // namespace marnavo
