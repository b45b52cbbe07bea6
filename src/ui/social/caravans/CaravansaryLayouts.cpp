/*
 * Builds the node trees of the caravansary screen and of the popup that confirms a wagon's load.
 * Each builder adds its screen, popup or renderer component first and then stores the widgets it
 * makes in that component's fields, so the component can fill them without searching the tree.
 * Cells nest through function pointers: BuildCaravansary gives BuildLine to its list, and
 * BuildLine gives BuildWagon to the list of wagons. Texts and pictures that depend on data are
 * made empty here.
 */
#include "core/resources/ResourceManager.h"
#include "engine/scene/Template.h"
#include "engine/widgets/GraphicGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/SkeletonImage.h"
#include "progress/seasonpass/SPGoldenTicketPrefab.h"
#include "ui/lists/ListUI.h"
#include "ui/renderers/ItemRenderers.h"
#include "ui/skin/Skin.h"
#include "ui/social/caravans/CaravansaryItemRenderer.h"
#include "ui/social/caravans/CaravansaryScreen.h"
#include "ui/social/caravans/PortConfirmPopup.h"
#include "ui/social/caravans/PortOrderItemRenderer.h"
#include "ui/tooltips/TooltipTriggers.h"
#include "ui/tutor/CellListeners.h"

namespace marnavo {
namespace {

using namespace skin;

constexpr Vec2 wagonCell{270, 160};
constexpr float lineWidth = 1660;

// A donkey in front of its cart, which carries the goods and the board with what it asks for.
void BuildWagon(Node& cell) {
    auto& renderer = cell.Add<PortOrderItemRenderer>();
    cell.Add<PortOrderItemRendererTrainingListener>();
    MakeArea(cell);
    CatchTouches(cell);
    // PortOrderItemRenderer colours the count with one of these two: missColor while the player
    // holds less than the wagon asks for, otherwise normalColor.
    renderer.normalColor = color::ink;
    renderer.missColor = color::bad;

    Picture(cell, "cart", "caravan-cart").Size(150, 120).At(Anchor::bottomEnd, {-6, 4});
    renderer.goodsImage = Picture(cell, "goods", "caravan-goods").Size(120, 96).At(Anchor::bottomEnd, {-20, 52});
    // Same size and place as the coloured goods, so the load seems only to lose its colour when
    // the renderer switches between the two. A new picture of the load has to be set on both.
    const Widget<Image> grey =
        Picture(cell, "greyGoods", "caravan-goods").Size(120, 96).At(Anchor::bottomEnd, {-20, 52});
    grey->grey = true;
    renderer.blackAndWhiteGoodsImage = grey;

    // The donkey has a node of its own, so the scale of 0.62 shrinks it without touching the cart
    // or the board.
    Node& feet = Area(cell, "donkey").Size(10, 10).At(Anchor::bottomStart, {66, 6});
    auto& donkey = feet.Add<SkeletonImage>();
    donkey.skeleton.SetData(ResourceManager::GetSkeleton("donkey", SkeletonType::overlay));
    feet.SetLocalScale(Vec3::Uniform(0.62f));
    renderer.donkeySkeleton = donkey;

    const Widget<Image> board = Picture(cell, "board", "caravan-board").Size(140, 110).At(Anchor::topEnd, {-4, 0});
    renderer.boardImage = board;
    renderer.productImage = Icon(board, "product", {}, 54).At(Anchor::topStart, {14, -10});
    renderer.countText = Label(board, "count", {}, Look::body).Size(60, 40).At(Anchor::topEnd, {-12, -18});
    renderer.doneImage = Icon(cell, "done", "icon-ok", 64).At(Anchor::topEnd, {-40, 20}).Hidden();
}

void BuildLine(Node& cell) {
    auto& renderer = cell.Add<CaravansaryItemRenderer>();
    MakeArea(cell);
    renderer.bgImage = Picture(cell, "background", "9slice-frame").Fill();

    Node& track = Area(cell, "track").Fill(24, 8);
    // Cuts the wagons off at the edges of the track when they walk out of it or come in.
    track.Add<ClipToRect>();
    renderer.ordersListUI =
        RowList(track, "wagons", {.cellSize = wagonCell, .cell = BuildWagon, .gap = 14}).At(Anchor::start, {10, 0});

    // Starts hidden, like the journey row below, so a newly built cell shows neither of them over
    // its track.
    renderer.unavailableText = Label(cell, "locked", {}, Look::heading).Fill(80, 40).Hidden();

    Node& journey =
        Row(cell, "journey", {.gap = 18, .padding = {28, 12}, .surface = Surface::night}).At(Anchor::center).Hidden();
    renderer.arrivalItemsObject = journey;
    Icon(journey, "clock", "timer", 72);
    const Widget<TextLocalization> time = Label(journey, "time", {}, Look::heading).Width(220);
    renderer.arrivalTimeText = time;
    // The perk sits on the node of the time label itself, not on a widget beside it.
    renderer.perk = time.node().Add<SPGoldenTicketPrefab>();
    renderer.perk->perkName = "caravanPerk";
    renderer.instantImage = Icon(journey, "instant", "caravan-cart", 64);
    renderer.finishButton = PriceButton(journey, "finish", "gem", {}, Tone::gold);
    // The label and the icon belong to the button. The renderer gets them separately, so it can
    // change the price without looking inside the button.
    renderer.gemCountText = LabelOf(renderer.finishButton);
    renderer.gemImage = IconOf(renderer.finishButton);
}

void BuildCaravansary(Node& root) {
    auto& screen = root.Add<CaravansaryScreen>();
    screen.overlayMode = BaseScreen::OverlayMode::gradient;
    // The height of 760 is only a start: CaravansaryScreen::Set gives the frame a new one from the
    // number of lines.
    const Dialog dialog = ScreenDialog(screen, {.title = "caravansary", .width = 1800, .height = 760});
    screen.frame = dialog.frame;
    // A cell of 168 and a gap of 12 make the 180 of CaravansaryScreen::lineHeight. Change them
    // together, or the frame will no longer fit its lines.
    screen.linesListUI =
        VerticalList(dialog.body, "lines", {.cellSize = {lineWidth, 168}, .cell = BuildLine, .gap = 12}).Grow();
}

// What the wagon asks for, against what the player holds.
void BuildPortRequirement(Node& cell) {
    auto& renderer = cell.Add<RequirementItemRenderer>();
    cell.Add<OrderRequirementTooltipTrigger>();
    MakeColumn(cell, {.gap = 2, .padding = {10, 12}, .surface = Surface::card});
    renderer.icon = Icon(cell, "icon", {}, 130);
    Node& counts = RatioRow(cell, "counts");
    renderer.currentText = Number(counts, "current");
    renderer.maxText = Number(counts, "needed");
}

void BuildPortConfirm(Node& root) {
    auto& popup = root.Add<PortConfirmPopup>();
    const Dialog dialog = PopupDialog(popup, {.width = 900});
    popup.titleText = dialog.title;
    popup.messageText = Paragraph(dialog.body, "message", "popup_port_message");
    popup.list = RowList(dialog.body, "items", {.cellSize = {190, 220}, .cell = BuildPortRequirement});
    Label(dialog.body, "payTitle", "popup_port_pay", Look::small);
    Node& pay = Row(dialog.body, "pay", {.gap = 48});
    popup.moneyText = IconAmount(pay, "money", "money", Look::heading).count;
    // Only the count is kept, as the icon stays the same for all orders.
    popup.xpText = IconAmount(pay, "xp", "xp", Look::heading).count;
    popup.acceptButton = TextButton(dialog.body, "accept", "popup_port_button");
    popup.acceptButtonText = LabelOf(popup.acceptButton);
}

// These rows are the one place that uses the two screen builders, which are local to this source.
const Template templates[] = {
    {"screens", "caravansary_Screen", BuildCaravansary},
    {"popups", "portConfirm_Popup", BuildPortConfirm},
};

} // namespace
} // namespace marnavo
