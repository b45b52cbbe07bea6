/*
 * Builds the node trees of the harbor's screen and popup, and stores the widgets that change later
 * in the fields of the component that drives them. The component is added to the root first,
 * because the builders write into it as they go. The screen is a row of two parts: the main part
 * with the ship's views, and the side part with the ranking and the chat. Views that share an area
 * are laid over one another and begin hidden where they have to wait for their turn.
 */
#include "engine/scene/Template.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "ui/lists/ListUI.h"
#include "ui/lists/RecyclerVerticalScroll.h"
#include "ui/skin/Skin.h"
#include "ui/social/chat/ChatBox.h"
#include "ui/social/chat/ChatItemRenderer.h"
#include "ui/social/harbor/HarborPopup.h"
#include "ui/social/harbor/ShipCells.h"
#include "ui/social/harbor/ShipLoadItemRenderer.h"
#include "ui/social/harbor/ShipScreen.h"
#include "ui/social/rankings/RankingView.h"
#include "ui/toasts/KeepClearOfToasts.h"

namespace marnavo {
namespace {

using namespace skin;

constexpr float linesWidth = 1000;
constexpr float sideWidth = 640;
constexpr float chatHeight = 620;

// The harbor's variant of the renderer has to be on the cell before the shared builder runs, as
// that builder fills the renderer's fields.
void BuildLine(Node& cell) {
    BuildShipLine(cell, cell.Add<HarborShipLoadItemRenderer>());
}

// One row of the ranking. The name takes what the fixed parts leave: of a cell 600 wide, 70 go to
// the rank, 56 to the medal and 110 to the score, which leaves 364 less the gaps and the padding.
void BuildRank(Node& cell) {
    auto& row = cell.Add<ShipRankItemRenderer>();
    MakeArea(cell);
    // The frame fills the cell behind the line. The renderer keeps it to set its alpha, which
    // marks the player's own row.
    row.background = Picture(cell, "back", "9slice-frame").Fill();
    Node& line = Row(cell, "line", {.gap = 14, .padding = {22, 6}}).Fill();
    row.rankText = Number(line, "rank", Look::heading).Width(70);
    row.nameText = Label(line, "name", {}, Look::body, Anchor::start).Grow();
    row.nameText->ownDirection = true;
    Icon(line, "medal", "leaguePoint", 56);
    row.scoreText = Number(line, "score", Look::heading).Width(110);
}

// While the ship loads, its lines; while it comes, what it will ask for; after its deadline, the results.
void BuildMain(Node& body, HarborScreen& screen) {
    // BuildShipMain makes the views for the loading and for the coming ship and returns the area
    // that holds them, so that the views below can be laid over the same place.
    Node& main = BuildShipMain(body, screen, linesWidth, BuildLine, "harbor_coming_products");
    Node& results = Column(main, "results", {.gap = 16, .padding = {20, 10}}).Fill().Hidden();
    screen.rewardObjs = results;
    screen.yourRankTxtLoc = Label(results, "rank", {}, Look::heading);
    screen.gainedScoreTxtLoc = Label(results, "score", {}, Look::body);
    screen.rewardCaption = Paragraph(results, "reward", "harbor_reward_caption").node();
    screen.penaltyCaption = Paragraph(results, "penalty", "harbor_penalty_caption").Hidden().node();
    screen.rewardsList = RowList(results, "rewards", {.cellSize = {170, 170}, .cell = BuildCargo, .gap = 16});
    screen.CollectButton = TextButton(results, "collect", "collect", Tone::gold).Width(420);

    // It fills the same area as the results and the two shared views, so it would overlap them if
    // it were shown together with one of them.
    Node& gathering = Column(main, "gathering", {.gap = 20}).Fill().Hidden();
    screen.gatheringRewardDataOverlay = gathering;
    Spinner(gathering, "spinner", 96);
    Paragraph(gathering, "text", "harbor_gathering_results");
    screen.rewardClock = Spinner(main, "rewardClock", 64).At(Anchor::topEnd).Hidden().node();
}

// The board, and over it the chat of the ship's players.
void BuildSide(Node& body, HarborScreen& screen) {
    // The chat panel is a child of the board and not of the column beside it, so opening it covers
    // the ranking without moving the rows.
    Node& side = Column(body, "side", {.gap = 10}).Size(sideWidth, 740);
    Node& board = Area(side, "board").Grow();
    screen.leaderBoardRecTr = board;
    Node& column = Column(board, "column", {.gap = 8}).Fill();
    Node& heading = Row(column, "heading", {.gap = 12});
    Label(heading, "title", "harbor_leaderboard", Look::heading).Grow();
    screen.leaderBoardClock = Spinner(heading, "refreshing", 48).Hidden().node();
    auto& view = column.Add<RankingView>();
    view.list = RecycledList(column, "leaders", {.cellSize = {sideWidth - 40, 84}, .cell = BuildRank, .gap = 6}).Grow();
    // The crew's standing, which moves as they load.
    view.list->node().Add<KeepClearOfToasts>();
    // The spinner lies on the board itself, outside the column, so showing it takes no room from
    // the list.
    view.waitingElement = Spinner(board, "waiting", 96).At(Anchor::center).Hidden().node();
    screen.leaderBoard = view;

    // Sized, because it is first laid out while it is hidden.
    Node& panel = Area(board, "chatPanel").Size(sideWidth, chatHeight).At(Anchor::top).Hidden();
    screen.chatPanel = panel;
    auto& box = panel.Add<HarborChatBox>();
    screen.chatBox = box;
    Node& chat = Column(panel, "column", {.gap = 8}).Fill();
    // The messages get 620 - 110 = 510 of the panel's height. The other 110 are for the input box
    // and the gap of 8 above it.
    box.recyclerViewVertical =
        RecycledList(chat, "messages", {.cell = BuildChatCell, .gap = 4}).Size(sideWidth, chatHeight - 110);
    box.recyclerViewVertical->listType = ListCustomFeatures::ListKinds::Tooltip;
    box.chatInputField = InputBox(chat, "input", "harbor_chat_placeholder");

    // The button stays below the board and outside the chat panel, so it can be reached while the
    // chat covers the ranking.
    const auto toggle = TextButton(side, "chat", "harbor_chat", Tone::lapis).Width(sideWidth - 40);
    screen.chatButton = toggle;
    screen.chatElevatorIcon = Icon(toggle, "arrow", "skin-glyph-right", 44).At(Anchor::end, {-44, 0});
    // The glyph points sideways, and the quarter turn sets it upright.
    screen.chatElevatorIcon->node().SetLocalAngles({0, 0, 90});
}

void BuildHarborScreen(Node& root) {
    auto& screen = root.Add<HarborScreen>();
    screen.overlayMode = BaseScreen::OverlayMode::gradient;
    const Dialog dialog = ScreenDialog(screen, {.title = "harbor", .width = 1800, .height = 960});
    screen.deadlineText = Label(dialog.body, "deadline", {}, Look::heading);
    // The two parts need 1000 + 24 + 640 = 1664, which fits the dialog's width of 1800.
    Node& body = Row(dialog.body, "body", {.gap = 24}).Grow();
    BuildMain(body, screen);
    BuildSide(body, screen);
}

// The widgets for all of the ship's states are built here together, and
// HarborPopup::RefreshElements then shows those that suit the state.
void BuildHarborPopup(Node& root) {
    auto& popup = root.Add<HarborPopup>();
    const Dialog dialog = PopupDialog(popup, {.title = "harbor", .width = 1000});
    // This is the popup's short height. RefreshElements sets the height again with each state, so
    // a change here alone would not last.
    Node& content = Column(dialog.body, "content", {.gap = 20}).Height(300);
    popup.contentRect = content;
    popup.reachTimeText = Paragraph(content, "reachTime");
    // The price begins with blanks, over which the gem stands.
    const auto skip = TextButton(content, "finishReach", {}, Tone::gold).Width(360);
    popup.finishReachButton = skip;
    popup.reachGemText = LabelOf(&*skip);
    // The icon is a child of the price's label, so it keeps its place at the start of the text
    // wherever the label is laid.
    popup.reachGemIcon = Icon(popup.reachGemText->node(), "gem", "gem", 62).At(Anchor::start);
    popup.enrollmentText = Paragraph(content, "enrollment", "harbor_enrollment_open");
    popup.arrivalTimeText = Paragraph(content, "arrival", "harbor_results_waiting");
    popup.cancelledCaption = Paragraph(content, "cancelled", "harbor_ship_cancelled").node();

    // The buttons stand outside the content column, whose height changes with the state.
    Node& buttons = Row(dialog.body, "buttons");
    popup.acceptButton = TextButton(buttons, "accept", "harbor_enroll_button");
    popup.cancelConfirmBtn = TextButton(buttons, "cancelConfirm", "ok", Tone::turquoise);
    popup.cancelButton = TextButton(buttons, "cancel", "cancel", Tone::red);
}

// The builders are local to this unit, so these rows are what hands them out: a new layout needs a
// row of its own.
const Template templates[] = {
    {"screens", "harbor_Screen", BuildHarborScreen},
    {"popups", "harbor_Popup", BuildHarborPopup},
};

} // namespace
} // namespace marnavo
