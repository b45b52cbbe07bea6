/*
 * Builds the club screen and the invitation code popup from nodes and widgets, and hands each
 * widget to the field of the component that will use it. BuildClubScreen lays out the tabs and has
 * one builder make each page; that builder also adds its view to the screen's listsView. The row
 * builders are passed to the lists, which call them to make cells, so they lay out empty parts and
 * leave the data to the row components. The templates at the end tie the two top builders to their
 * names.
 */
#include "engine/widgets/Button.h"
#include "engine/widgets/GraphicGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Text.h"
#include "ui/lists/ListUI.h"
#include "ui/lists/RecyclerVerticalScroll.h"
#include "ui/renderers/SmallRenderers.h"
#include "ui/skin/Skin.h"
#include "ui/social/friends/ClubScreen.h"
#include "ui/social/friends/FriendCells.h"
#include "ui/social/friends/InsertInvitationPopup.h"
#include "ui/social/players/FriendItemButtonListTooltipTrigger.h"
#include "ui/social/players/FriendListItemRenderer.h"

namespace marnavo {
namespace {

using namespace skin;

constexpr float pageHeight = 700;
constexpr Color ownRow = Color::Rgb(0xFFF1B8);
constexpr Color otherRow = Color::Rgb(0xFFFFFF);
// The width of each column of the friend list that has a header, and how far the rows stand in from the page.
constexpr float numberColumn = 250;
constexpr float headerInset = 40;

void BuildTab(Node& cell) {
    TabFace(cell.Add<ClubTabButtonItemRenderer>());
}

// The pages are all made here, which gives them the same gap and the same distance from the edges.
Node& Page(Node& pages, const std::string& name) {
    return Column(pages, name, {.gap = 16}).Fill(28, 24);
}

// A header: the category's picture and name, and the arrow of the order while it is the chosen one.
void BuildHeaderCell(Node& cell) {
    auto& header = cell.Add<FriendListHeaderItemRenderer>();
    Node& line = MakeRow(cell, {.gap = 8, .padding = {12, 8}, .surface = Surface::card});
    header.separatorImage = Area(line, "separator").Size(4, 60);
    Node& picture = Area(line, "picture").Size(64, 64);
    header.categoryImage = Icon(picture, "category", "xp", 64);
    // Lies centred on the category's picture and starts hidden, so a header shows one picture
    // until its component asks for the second.
    header.innerImage = Icon(picture, "inner", "gift", 36).At(Anchor::center).Hidden();
    header.categoryText = Label(line, "name", {}, Look::body, Anchor::start).Grow();
    header.sortImage = Icon(line, "sort", "pointer-arrow", 44).Hidden();
}

// A player: level and name. Its menu befriends, shows, visits or reports.
void BuildPlayerRow(Node& cell) {
    // The row component and the menu's trigger sit on the same cell; the widgets below go into the
    // row's fields.
    auto& row = cell.Add<FriendListItemRenderer>();
    cell.Add<FriendItemButtonListTooltipTrigger>();
    Node& line = MakeRow(cell, {.padding = {24, 10}, .surface = Surface::card});
    Node& level = Icon(line, "level", "xp", 72);
    row.playerLevel = Label(level, "value", {}, Look::lightSmall).Fill(8, 8);
    row.playerName = Label(line, "name", {}, Look::body, Anchor::start).Grow();
    row.playerName->ownDirection = true;
    // The id has its place in the row but is not shown.
    row.playerId = Number(line, "id", Look::body).Width(180).Hidden();
}

// A friend: name, and under the four headers the level, the last gift, league points and orders. Its menu gifts,
// shows or parts.
void BuildFriendRow(Node& cell) {
    auto& row = cell.Add<SortableFriendListItemRenderer>();
    cell.Add<FriendItemButtonListTooltipTrigger>();
    Node& line = MakeRow(cell, {.padding = {24, 10}, .surface = Surface::card});
    // Taken after MakeRow has given the cell its surface; the row colours this image with the two
    // colours below.
    row.background = cell.Get<Image>();
    row.selectedColor = ownRow;
    row.normalColor = otherRow;
    row.playerName = Label(line, "name", {}, Look::body, Anchor::start).Grow();
    row.playerName->ownDirection = true;
    // The columns have the width of the header cells. Four of them take 4 x 250 = 1000 and the
    // name grows into the rest, so a change of numberColumn moves headers and rows together.
    const auto column = [&](const std::string& name) -> Node& {
        return Row(line, name, {.gap = 8}).Width(numberColumn);
    };
    Node& level = Icon(column("score"), "level", "xp", 72);
    row.playerLevel = Label(level, "value", {}, Look::lightSmall).Fill(8, 8);
    Node& giver = column("giver");
    // The row gets the whole column as well as the label in it, here and for league and order.
    row.giverPart = giver;
    row.playerLastGift = Label(giver, "lastGift", {}, Look::small).Grow();
    Node& league = column("league");
    row.leaguePart = league;
    row.playerLeaguePoint = Label(league, "leaguePoints", {}, Look::body).Grow();
    Node& order = column("order");
    row.orderPart = order;
    row.playerOrdersScore = Label(order, "orders", {}, Look::body).Grow();
    // Gives the row's helperPart a node that takes next to no room and is not seen.
    row.helperPart = Area(line, "helper").Size(1, 1).Hidden();
    row.playerId = Number(line, "id", Look::body).Width(180).Hidden();
}

// A reward phase: its gems or the collected mark, on a gold disc and pulsing while it waits to be collected.
// The tooltip that tells the phase's level opens while the button is held.
void BuildInviteeButton(Node& parent, InviteeListItemRenderer& row, int phase) {
    // The slot has a fixed size, so the phases stand evenly whichever of their parts are showing.
    Node& slot = Area(parent, "phase" + std::to_string(phase)).Size(150, 110);
    // Centred on the gem, which is drawn over it.
    Node& ready = Icon(slot, "ready", "skin-round-gold", 108).At(Anchor::top, {0, 12}).Hidden();
    // Disc and gem both hang from the top. The disc's middle lies at 108 / 2 = 54, and its offset
    // of 12 brings it to 42, the middle of the 84 high gem, so the three numbers have to change
    // together.
    const auto button = IconButton(slot, "collect", "new-gem", 84).At(Anchor::top);
    auto& renderer = button.node().Add<InviteeButtonRenderer>();
    renderer.readyMark = ready;
    // Put on the slot rather than on the button, so the group covers the disc, the gem, the number
    // and the mark together.
    renderer.canvasGroup = slot.Add<GraphicGroup>();
    renderer.button = button;
    renderer.rewardCollect = button.node();
    renderer.rewardText = Number(slot, "reward", Look::light).At(Anchor::bottom);
    // Added after the gem and the number, so it is drawn over them; hidden until the component
    // shows it.
    renderer.rewardCollected = Icon(slot, "collected", "icon-ok", 70).At(Anchor::center).Hidden();
    renderer.trigger = button.node().Add<InviteeTooltipTrigger>();
    // Pushed in the order of the phases, so phase 1 is at index 0.
    row.buttonList.push_back(renderer);
}

void BuildInviteeRow(Node& cell) {
    auto& row = cell.Add<InviteeListItemRenderer>();
    Node& line = MakeRow(cell, {.gap = 24, .padding = {24, 10}, .surface = Surface::card});
    Icon(line, "avatar", "user-login", 80);
    row.playerName = Label(line, "name", {}, Look::body, Anchor::start).Grow();
    row.playerName->ownDirection = true;
    // Phases count from 1, hence the <= in the test: a rewardListCount of 3 would give phase1,
    // phase2 and phase3.
    for (int phase = 1; phase <= InviteeRewardData::rewardListCount; ++phase)
        BuildInviteeButton(line, row, phase);
}

// The three pages take their lists from here, so a change of gap or kind reaches them all. Cells
// are recycled between rows, so a builder must not put anything of one player into them.
Widget<RecyclerVerticalScroll> PlayerList(Node& parent, const std::string& name, Builder cell) {
    const auto list = RecycledList(parent, name, {.cell = std::move(cell), .gap = 10});
    list->listType = ListCustomFeatures::ListKinds::Tooltip;
    return list;
}

// Shown on a dark band, since it turns white for an answer and red for a refusal.
Widget<TextLocalization> Guide(Node& page, FriendListView& view) {
    Node& band = Row(page, "guideBand", {.padding = {24, 6}, .surface = Surface::pill});
    const auto guide = Label(band, "guide", {}, Look::lightSmall).Grow();
    // Stored in the view and also returned, because the discovery page needs the plain text
    // beneath it as well.
    view.guideMessage = guide;
    return guide;
}

void BuildFriends(Node& pages, ClubScreen& screen) {
    Node& page = Page(pages, "allFriends");
    auto& view = page.Add<AllFriendListView>();
    view.type = FriendListView::Type::allFriends;
    // Each header stands over its column of the rows.
    Node& headers = Row(page, "headers", {.gap = 0, .padding = {headerInset, 0}});
    // Grows as the name does in the rows, which pushes the headers over their columns.
    Area(headers, "nameColumn").Size(10, 10).Grow();
    auto& groupHeader = headers.Add<FriendListGroupHeader>();
    // No gap between the cells here, since the rows' columns have none either; a gap would shift
    // each header further from its column.
    groupHeader.listUI =
        RowList(headers, "measures", {.cellSize = {numberColumn, 84}, .cell = BuildHeaderCell, .gap = 0});
    view.groupHeader = groupHeader;
    // The list and the spinner share this area, so the spinner lies over the list and moves
    // nothing when it appears.
    Node& results = Area(page, "results").Grow();
    view.friendsRecycler = PlayerList(results, "friends", BuildFriendRow).Fill();
    view.waitingElement = Spinner(results).Hidden();
    // This page has a plain label instead of the band from Guide, and it starts hidden.
    view.guideMessage = Label(page, "guide", {}, Look::body).Hidden();
    screen.listsView.push_back(view);
}

void BuildInvited(Node& pages, ClubScreen& screen) {
    Node& page = Page(pages, "invitedFriends");
    auto& view = page.Add<InvitedFriendListView>();
    view.type = FriendListView::Type::invitedFriends;
    Node& top = Row(page, "code", {.gap = 24});
    // The texts take the width that the button of 380 leaves free.
    Node& texts = Column(top, "texts", {.gap = 6}).Grow();
    view.invitaionCodeMessage = Label(texts, "invitationCode", {}, Look::heading, Anchor::start);
    view.EnterInvitationCodeMessage = Paragraph(texts, "enterCode", {}, Look::small, Anchor::start);
    view.inviteButton = TextButton(top, "share", "invite_friends_share_button", Tone::turquoise).Width(380);
    Node& results = Area(page, "results").Grow();
    // The list and the guide stand in a column inside the results. The spinner is added to the
    // area itself, so it lies over both and takes no place in the column.
    Node& column = Column(results, "column", {.gap = 12}).Fill();
    view.friendsRecycler = PlayerList(column, "invitees", BuildInviteeRow).Grow();
    Guide(column, view);
    view.waitingElement = Spinner(results).Hidden();
    screen.listsView.push_back(view);
}

void BuildDiscovery(Node& pages, ClubScreen& screen) {
    Node& page = Page(pages, "discovery");
    auto& view = page.Add<DiscoverFriendListView>();
    view.type = FriendListView::Type::discovery;
    Node& bar = Row(page, "bar", {.gap = 20});
    view.input = InputBox(bar, "query", "search_player_placeholder").Grow();
    view.searchButton = RoundButton(bar, "search", "magnifier-icon", Tone::turquoise).Size(110, 110);
    const auto guide = Guide(page, view);
    // The view holds both the localized label and its text widget.
    view.guideMessageText = guide->text();
    Node& results = Area(page, "results").Grow();
    view.friendsRecycler = PlayerList(results, "players", BuildPlayerRow).Fill();
    view.waitingElement = Spinner(results).Hidden();
    screen.listsView.push_back(view);
}

void BuildClubScreen(Node& root) {
    auto& screen = root.Add<ClubScreen>();
    const Dialog dialog = ScreenDialog(screen, {.title = "club", .width = 1700});
    const TabBook book = TabbedPages(dialog.body, BuildTab, 360, pageHeight);
    screen.tabButtonsList = book.tabs;
    Node& pages = book.pages;
    // The order of these calls is the order of listsView: friends at 0, invited at 1, discovery at
    // 2.
    BuildFriends(pages, screen);
    BuildInvited(pages, screen);
    BuildDiscovery(pages, screen);
    // The pages fill the same space, so they all start switched off; otherwise they would lie over
    // each other until one is chosen.
    for (const Ref<FriendListView>& view : screen.listsView)
        view->node().SetActive(false);
}

void BuildInsertInvitation(Node& root) {
    auto& popup = root.Add<InsertInvitationPopup>();
    const Dialog dialog = PopupDialog(popup, {.title = "invitation_code_title", .width = 1100});
    popup.Title = Paragraph(dialog.body, "message");
    popup.input = InputBox(dialog.body, "code", "hint_invitation_code");
    // Hidden at first, yet placed between the input and the button, so an error appears right
    // under the code.
    popup.errorText = Label(dialog.body, "error", {}, Look::body).Hidden();
    popup.acceptButton = TextButton(dialog.body, "accept", "invitation_code_accept_button").Width(420);
}

// Each entry gives a kind, a name and the builder that fills the root node. A new screen or popup
// in this file needs its own line here.
const Template templates[] = {
    {"screens", "club_Screen", BuildClubScreen},
    {"popups", "insertInvitation_Popup", BuildInsertInvitation},
};

} // namespace
} // namespace marnavo
