/*
 * Builds the node trees of the coop event: its screen, its ship screen, the reward popup, the
 * chest marker and the chest tooltip. Each builder adds the component that runs the part and
 * stores in it the nodes that it will fill or switch later. Lists are given a cell builder instead
 * of finished cells. The views that take turns in one place are all built at the start, most of
 * them hidden, and the components choose between them. The table at the end ties each template's
 * name to its builder.
 */
#include "engine/widgets/GraphicGroup.h"
#include "ui/renderers/ProgressbarChestItemRenderer.h"
#include "ui/skin/Skin.h"
#include "ui/social/coop/CoopChestTooltip.h"
#include "ui/social/coop/CoopRenderers.h"
#include "ui/social/coop/CoopRewardPopup.h"
#include "ui/social/coop/CoopRewardProgressbar.h"
#include "ui/social/coop/CoopScreen.h"
#include "ui/social/coop/CoopShipScreen.h"
#include "ui/social/harbor/ShipCells.h"
#include "ui/social/harbor/ShipLoadItemRenderer.h"
#include "ui/social/tribe/TribeRows.h"
#include "ui/toasts/KeepClearOfToasts.h"

namespace marnavo {
namespace {

using namespace skin;

constexpr float shipCellWidth = 360;
constexpr float shipCellHeight = 410;
constexpr float ticketsWidth = 400;
// The last chest marker is centred on the bar's end, so the large chest keeps more than half a marker from it.
constexpr float chestMarkerWidth = 110;
// Half of a marker is 55, and 20 more stay free, so the gap is 75.
constexpr float bigChestGap = chestMarkerWidth / 2 + 20;

// A good of a proposal's cargo over how many of it the ship asks, small enough for three to a card.
void BuildProposalCargo(Node& cell) {
    auto& item = cell.Add<ShipListResourceItemRenderer>();
    MakeColumn(cell, {.gap = 0, .padding = {4, 4}, .surface = Surface::card});
    item.productIcon = Icon(cell, "icon", {}, 64);
    item.productCount = Label(cell, "count", {}, Look::body).Height(34);
}

// A ship that the event proposes: the picture, the tribe that holds it, its score and its cargo.
// The player reads the whole card to choose a ship, so a toast stands clear of it.
void BuildShipCell(Node& cell) {
    // The parts stack to 160 + 36 + 48 + 110 = 354, and three gaps of 4 make 366. That leaves 44
    // of the cell's 410 for the padding, so a taller part needs a taller cell.
    auto& ship = cell.Add<CoopShipItemRenderer>();
    cell.Add<KeepClearOfToasts>();
    ship.shipAnimationHeight = 10;
    MakeColumn(cell, {.gap = 4, .padding = {12, 10}, .surface = Surface::card});
    // An area and not a column, so that the tag and the spinner can lie on the picture.
    Node& stage = Area(cell, "stage").Height(160);
    ship.shipImage = Icon(stage, "ship", "coop-proposal-ship", 160);
    ship.tribeTag = Icon(stage, "tag", "coop-tribe-tag", 72).At(Anchor::topEnd).Hidden();
    ship.waitingImageObject = Spinner(stage, "waiting", 90).At(Anchor::center).Hidden().node();
    ship.tribeName = Label(cell, "tribe", {}, Look::small).Height(36);
    // Set here, on the tickets and in the ranking, where a label holds a name and not one of the
    // game's texts.
    ship.tribeName->ownDirection = true;
    Node& score = Row(cell, "score", {.gap = 8});
    Icon(score, "icon", "cup", 48);
    ship.score = Label(score, "value", {}, Look::heading, Anchor::start).Size(140, 48);
    // Three goods take 3 * 84 + 2 * 6 = 264 of the card's 360.
    ship.requirementsList = RowList(cell, "cargo", {.cellSize = {84, 110}, .cell = BuildProposalCargo, .gap = 6});
}

void BuildTicket(Node& cell) {
    auto& ticket = cell.Add<TribeTicketItemRenderer>();
    MakeArea(cell);
    ticket.frame = Picture(cell, "frame", "coop-ticket").Fill();
    // Inset from the edges, so that the name keeps clear of the ends of the ticket's picture.
    ticket.tribeName = Label(cell, "name", {}, Look::light).Fill(64, 10);
    ticket.tribeName->ownDirection = true;
}

void BuildRankingRow(Node& cell) {
    auto& row = cell.Add<CoopShipRankingItemRenderer>();
    MakeRow(cell, {.gap = 14, .padding = {22, 6}, .surface = Surface::card});
    row.playerName = Label(cell, "name", {}, Look::body, Anchor::start).Grow();
    row.playerName->ownDirection = true;
    Icon(cell, "icon", "cup", 52);
    row.point = Number(cell, "point", Look::heading).Width(120);
}

void BuildRewardOption(Node& cell) {
    auto& option = cell.Add<CoopRewardButtonItemRenderer>();
    MakeColumn(cell, {.gap = 6, .padding = {16, 14}});
    // The card's own surface is the button, so a press anywhere on the option chooses it.
    option.button = Back(cell, Surface::card);
    option.resourceGrid = Row(cell, "items", {.gap = 8}).Height(110).node();
    option.count = Label(cell, "count", {}, Look::heading);
}

// A chest on the bar; a press on it tells what the chests hold.
void BuildChestMarker(Node& root) {
    auto& marker = root.Add<ProgressbarChestItemRenderer>();
    // As high as the chest area that BuildRewardBar keeps above the bar. The two heights of 112
    // have to change together.
    MakeColumn(root, {.gap = 0}).Size(chestMarkerWidth, 112);
    Icon(root, "chest", "chest-1", 76);
    Node& score = Row(root, "score", {.padding = {14, 2}, .surface = Surface::pill});
    marker.scoreObject = score;
    marker.scoreText = Number(score, "value", Look::lightSmall);
    // The tooltip's trigger on this node needs the press, so the marker has to take touches
    // itself.
    CatchTouches(root);
    root.Add<CoopChestTooltipTrigger>();
}

// The tribe's points along a bar with a chest at each checkpoint above it, and the best chest reached at its end.
CoopRewardProgressbar& BuildRewardBar(Node& parent) {
    Node& holder = Row(parent, "rewardBar", {.gap = bigChestGap}).Fill();
    // The component sits on the holder, above both the track and the large chest. The caller gets
    // it back to hand to its own view or popup.
    auto& bar = holder.Add<CoopRewardProgressbar>();
    Node& track = Column(holder, "track", {.gap = 4}).Grow();
    // Left empty here: the markers depend on the event's checkpoints.
    bar.chestHolder = Area(track, "chests").Height(112).node();
    const auto slider = Bar(track, "slider", Tone::gold).Height(48);
    bar.slider = slider;
    // A child of the slider that fills it, so the number lies over the bar.
    bar.score = Number(slider, "score", Look::light).Fill();
    Node& big = Area(holder, "bigChest").Size(150, 150);
    bar.chestImage = Icon(big, "chest", "chest-1", 140).At(Anchor::center);
    // The large chest answers a press like the markers do, so it needs touches and a trigger of
    // its own.
    CatchTouches(bar.chestImage->node());
    bar.chestImage->node().Add<CoopChestTooltipTrigger>();
    return bar;
}

void BuildEnrollView(Node& holder, CoopScreen& screen) {
    Node& page = Column(holder, "enroll", {.gap = 30, .padding = {60, 40}}).Fill();
    auto& view = page.Add<CoopEnrollView>();
    screen.enrollView = view;
    Icon(page, "ship", "coop-proposal-ship", 280);
    view.message = Paragraph(page, "message", "coop_event_enrolment_message_for_owners", Look::heading);
    // Before and between events the clock counts down to the next event's start.
    Node& time = Row(page, "time", {.gap = 12});
    // The caption ends at the clock and the value starts from it, both 260 wide, which keeps the
    // clock in the middle of the row.
    Label(time, "caption", "coop_event_starts_in", Look::body, Anchor::end).Width(260);
    Icon(time, "clock", "timer", 64);
    view.timeText = Label(time, "value", {}, Look::heading, Anchor::start).Width(260);
    view.enrollButton = TextButton(page, "enroll", "coop_event_enroll_button").Width(420);
}

void BuildEventView(Node& holder, CoopScreen& screen) {
    Node& page = Column(holder, "event", {.gap = 8, .padding = {24, 4}}).Fill();
    auto& view = page.Add<CoopEventView>();
    screen.eventView = view;

    Node& top = Row(page, "top", {.gap = 16});
    Node& time = Row(top, "time", {.gap = 10});
    Icon(time, "clock", "timer", 60);
    Label(time, "caption", "coop_event_ends_in", Look::body, Anchor::start).Width(180);
    view.timeText = Label(time, "value", {}, Look::heading, Anchor::start).Width(220);
    // Takes the free width, so the button stands at the far end.
    Spacer(top);
    view.goToShipButton = TextButton(top, "goToShip", "coop_event_go_to_ship", Tone::turquoise).Size(400, 96);

    // Takes the height that the top row and the points leave. Within it the tickets have a fixed
    // width and the ships get the rest.
    Node& middle = Row(page, "middle", {.gap = 20}).Grow();
    Node& ships = Column(middle, "ships", {.gap = 6}).Grow();
    Label(ships, "caption", "coop_event_ships", Look::heading, Anchor::start).Height(48);
    view.shiplist =
        HorizontalList(ships, "ships", {.cellSize = {shipCellWidth, shipCellHeight}, .cell = BuildShipCell, .gap = 14});
    Node& tribes = Column(middle, "tribes", {.gap = 10}).Width(ticketsWidth);
    Label(tribes, "caption", "coop_event_tribes", Look::heading).Height(48);
    // The cells are 380 wide, 20 less than the column that holds them.
    view.tribeTicketList =
        ColumnList(tribes, "tickets", {.cellSize = {ticketsWidth - 20, 76}, .cell = BuildTicket, .gap = 8});

    // The reward bar needs 112 for the chests, 4 for the gap and 48 for the slider, 164 in all, so
    // this height has only 6 to spare.
    Node& points = Area(page, "points").Height(170);
    points.Add<KeepClearOfToasts>();
    view.rewardProgressbar = BuildRewardBar(points);
    const auto waiting = Row(points, "shipLeaving", {.gap = 10, .padding = {20, 6}, .surface = Surface::pill})
                             .At(Anchor::topStart)
                             .Hidden();
    // The spinner itself stays on. The hidden pill around it decides when it is seen.
    Spinner(waiting, "spinner", 44).node().SetActive(true);
    Label(waiting, "text", "coop_event_waiting_for_ship", Look::lightSmall).Width(420);
    // The view gets the image of the pill, whose node also carries the spinner and the text, so
    // switching that node shows or hides all of it.
    view.rewardWaitingImage = waiting.node().Get<Image>();
}

void BuildCoopScreen(Node& root) {
    auto& screen = root.Add<CoopScreen>();
    const Dialog dialog = ScreenDialog(screen, {.title = "coop_event_title", .width = 1800, .height = 960});
    // Placed on the frame and not in the body, so it takes no room from the content.
    screen.helpButton = RoundButton(dialog.frame, "help", "skin-glyph-info").At(Anchor::topStart, {40, -30});
    Node& content = Area(dialog.body, "content").Grow();
    screen.waitingView = Spinner(content, "waiting", 128).At(Anchor::center).node();
    // The spinner is the one part of the content that shows at first. The error text and the views
    // start hidden.
    screen.waitingView->SetActive(true);
    screen.errorText = Paragraph(content, "error", "coop_event_no_tribe_message", Look::heading)
                           .Width(1100)
                           .At(Anchor::center)
                           .Hidden();
    Node& holder = Area(content, "views").Fill().Hidden();
    screen.viewHolder = holder;
    BuildEnrollView(holder, screen);
    BuildEventView(holder, screen);
    // The holder is hidden as well, so a view is seen only when both it and the holder are on.
    screen.enrollView->node().SetActive(false);
    screen.eventView->node().SetActive(false);
}

void BuildCoopLine(Node& cell) {
    // The list wants a builder that takes only the cell, while BuildShipLine also needs the
    // renderer to fill. This joins the two with the coop's own renderer.
    BuildShipLine(cell, cell.Add<CoopShipLoadItemRenderer>());
}

void BuildCoopShipScreen(Node& root) {
    auto& screen = root.Add<CoopShipScreen>();
    screen.overlayMode = BaseScreen::OverlayMode::gradient;
    const Dialog dialog = ScreenDialog(screen, {.title = "coop_ship_title", .width = 1800, .height = 960});
    Node& body = Row(dialog.body, "body", {.gap = 24}).Grow();

    // The main part of the ship comes from a shared builder, and BuildCoopLine gives its lines the
    // coop renderer.
    BuildShipMain(body, screen, 1060, BuildCoopLine, "coop_ship_coming_products");

    Node& side = Column(body, "side", {.gap = 12}).Size(600, 760);
    Label(side, "caption", "coop_ship_ranking", Look::heading);
    // The ranking component lives on the side column itself, and the screen reaches the list
    // through it.
    auto& ranking = side.Add<CoopShipRanking>();
    ranking.list = VerticalList(side, "ranking", {.cellSize = {560, 84}, .cell = BuildRankingRow, .gap = 6}).Grow();
    screen.ranking = ranking;
    screen.shoutOutButton = TextButton(side, "shout", "coop_shout_button", Tone::gold).Width(480);
}

void BuildRewardPopup(Node& root) {
    auto& popup = root.Add<CoopRewardPopup>();
    const Dialog dialog = PopupDialog(popup, {.title = "coop_reward_title", .width = 1400});

    // Three states share this place: waiting, ready and without a tribe. All start hidden, so the
    // popup has to turn one on.
    Node& stage = Area(dialog.body, "stage").Height(560);
    Node& waiting = Column(stage, "waiting", {.gap = 20}).Fill().Hidden();
    Spinner(waiting, "spinner", 110).node().SetActive(true);
    Paragraph(waiting, "text", "coop_reward_waiting_message", Look::heading);
    popup.waitObjects.emplace_back(waiting);

    // The chest pops up over the options that it offers, or over the word that none was reached.
    Node& ready = Column(stage, "ready", {.gap = 10}).Fill().Hidden();
    popup.readyToCollectObjects.emplace_back(ready);
    // The chest's 200, the gap of 10 and the 300 of the choice below make 510, which fits the
    // stage's 560.
    popup.bigChest = Icon(ready, "bigChest", "chest-1", 200);
    // The options and the word that none was reached take turns in one place.
    Node& choice = Area(ready, "choice").Height(300);
    // The message and the options need 60 + 10 + 190 = 260 of the 300 that the choice has.
    Node& options = Column(choice, "options", {.gap = 10}).At(Anchor::center);
    // The popup holds the drawn Text of the label, not the TextLocalization that sets its words.
    popup.collectMessage =
        Label(options, "collectMessage", "coop_reward_collect_message", Look::heading).Size(900, 60).node().Get<Text>();
    popup.rewardButtonList =
        RowList(options, "options", {.cellSize = {300, 190}, .cell = BuildRewardOption, .gap = 20});
    Node& none = Column(choice, "noReward", {.gap = 12}).At(Anchor::center);
    const auto noChest = Paragraph(none, "message", "coop_reward_no_chest_message", Look::heading).Width(900);
    popup.noRewardGraphics.emplace_back(noChest.node().Get<Text>());
    const auto ok = TextButton(none, "ok", "ok").Width(360);
    popup.noRewardButton = ok;
    // A button is drawn by two graphics, its image and its caption. Both go in the list beside the
    // message, or a part of the button would not follow the rest.
    popup.noRewardGraphics.emplace_back(ok.node().Get<Image>());
    popup.noRewardGraphics.emplace_back(LabelOf(&*ok)->node().Get<Text>());

    popup.noTribeMessage = Paragraph(stage, "noTribe", "coop_reward_no_tribe_message", Look::heading)
                               .Width(1000)
                               .At(Anchor::center)
                               .Hidden();

    // Outside the stage, so the bar stays in view whichever state the stage shows.
    Node& bar = Area(dialog.body, "bar").Height(190);
    auto& progress = BuildRewardBar(bar);
    popup.progressbar = progress;
    // The large chest at the end of the bar, which is not the bigChest that stands over the
    // options.
    popup.progressbarChest = progress.chestImage;
}

void BuildChestTooltip(Node& root) {
    MakeColumn(root, {.gap = 10, .padding = {36, 28}, .surface = Surface::parchment}).Width(680);
    // The tooltip opens while the finger is still down on a chest, so it takes no touches and does
    // not come between the two.
    root.Add<GraphicGroup>().takesTouches = false;
    auto& tooltip = root.Add<CoopChestTooltip>();
    // Builds one row and stores its labels through the references, so each call has to pass the
    // title and the body of the same chest.
    const auto chest = [&](const std::string& name, const std::string& sprite, std::string_view key,
                           Ref<TextLocalization>& title, Ref<TextLocalization>& body) {
        Node& row = Row(root, name, {.gap = 14});
        Icon(row, "chest", sprite, 72);
        title = Label(row, "title", key, Look::heading, Anchor::start).Grow();
        Icon(row, "coin", "money", 48);
        body = Label(row, "amount", {}, Look::body, Anchor::start).Width(120);
    };
    // The sprites count upwards in worth: chest-1 is bronze and chest-3 is golden. SetData sets
    // the same title keys again when the tooltip is filled.
    chest("golden", "chest-3", "coop_golden_chest_tooltip_title", tooltip.goldenChestTitle, tooltip.goldenChestBody);
    chest("silver", "chest-2", "coop_silver_chest_tooltip_title", tooltip.silverChestTitle, tooltip.silverChestBody);
    chest("bronze", "chest-1", "coop_bronze_chest_tooltip_title", tooltip.bromzeChestTitle, tooltip.bromzeChestBody);
}

// The name CoopChestTooltip has to match the toolTipItem that CoopChestTooltipTrigger sets, so the
// two must be renamed together.
const Template templates[] = {
    {"screens", "coop_Screen", BuildCoopScreen},         {"screens", "coopship_Screen", BuildCoopShipScreen},
    {"popups", "coopReward_Popup", BuildRewardPopup},    {"others", "ProgressbarChest", BuildChestMarker},
    {"tooltips", "CoopChestTooltip", BuildChestTooltip},
};

} // namespace
} // namespace marnavo
