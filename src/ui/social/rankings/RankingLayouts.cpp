/*
 * Builds the node trees of the rankings screen and of the leagues, likers and player profile
 * popups. Each root builder adds its class to the root, creates the widgets and stores them in the
 * class's public fields, which the class then fills or switches at run time. Builders of single
 * cells are handed to the lists as functions and wire a row renderer in the same way. Much starts
 * hidden, because the classes turn it on when they have something to show. The table at the end
 * gives each root builder its group and name.
 */
#include "engine/widgets/ScrollView.h"
#include "ui/lists/RecyclerVerticalScroll.h"
#include "ui/renderers/SmallRenderers.h"
#include "ui/skin/Skin.h"
#include "ui/social/rankings/AllRankingsScreen.h"
#include "ui/social/rankings/PlayerPopups.h"
#include "ui/social/rankings/RankingRows.h"
#include "ui/social/rankings/RankingView.h"
#include "ui/social/tribe/TribeLayouts.h"
#include "ui/social/tribe/TribeProfileViews.h"

namespace marnavo {
namespace {

using namespace skin;

constexpr float screenWidth = 1840;
constexpr float pageHeight = 540;
constexpr float rowWidth = 1580;
constexpr Color ownRow = Color::Rgb(0xFFF1B8);
// The renderer picks by row index modulo 2, so the first row, index 0, takes this colour and the
// second takes oddRow.
constexpr Color evenRow = Color::Rgb(0xFFFFFF);
constexpr Color oddRow = Color::Rgb(0xEFE4CC);

void BuildTab(Node& cell) {
    TabFace(cell.Add<RankingsTabButtonItemRenderer>());
}

// Rank, badge, name and score; the gap between the top rows and the near ones draws three dots instead.
void BuildRankingRow(Node& cell) {
    auto& row = cell.Add<RankingItemRenderer>();
    // The trigger looks for the renderer on its own node, so both must be added to the cell
    // itself.
    cell.Add<RankItemButtonListTooltipTrigger>();
    MakeRow(cell, {.gap = 0, .padding = {24, 6}, .surface = Surface::card});
    // Taken after MakeRow, which gives the cell its surface. The image lies outside the holder, so
    // hiding the holder doesn't hide it, and a gap row has to make it transparent.
    row.holderBackground = cell.Get<Image>();
    row.ownerColor = ownRow;
    row.colors = {evenRow, oddRow};
    Node& holder = Row(cell, "holder", {.gap = 20}).Grow();
    // All of an ordinary row's content goes inside this node, so that one switch hides it when the
    // cell becomes a gap.
    row.holder = holder;
    row.rankText = Label(holder, "rank", {}, Look::heading).Width(130);
    Node& badge = Area(holder, "badge").Size(84, 84);
    // The icon and the level number are siblings, so hiding one leaves the other showing; the
    // renderer switches each on its own.
    row.detailBadge = Icon(badge, "icon", "rank-level", 84);
    row.levelText = Label(badge, "level", {}, Look::lightSmall).Fill(10, 14);
    row.nameText = Label(holder, "name", {}, Look::body, Anchor::start).Grow();
    row.nameText->ownDirection = true;
    row.pointText = Label(holder, "points", {}, Look::body, Anchor::end).Width(240);
    row.rankImage = Icon(holder, "pointIcon", "xp", 64);
    // A sibling of the holder, not its child, as the two are shown in turn.
    row.gap = Icon(cell, "gap", "rank-gap", 72).Grow().Hidden();
}

// The index only names the node. The place in screen.rankings comes from the order of the calls,
// so boards must be built in ascending order, starting from 0.
void BuildBoard(Node& pages, AllRankingsScreen& screen, int index) {
    Node& board = Column(pages, "board" + std::to_string(index), {.gap = 0}).Fill(20, 16);
    auto& view = board.Add<RankingView>();
    const auto list = RecycledList(board, "rows", {.cellSize = {rowWidth, 100}, .cell = BuildRankingRow, .gap = 8});
    list->listType = ListCustomFeatures::ListKinds::Tooltip;
    view.list = list.Grow();
    // Both boards fill the same area, so each starts switched off.
    board.SetActive(false);
    screen.rankings.push_back(view);
}

void BuildAllRankings(Node& root) {
    auto& screen = root.Add<AllRankingsScreen>();
    const Dialog dialog = ScreenDialog(screen, {.title = "rankings_title", .width = screenWidth});
    Node& header = Row(dialog.body, "header", {.gap = 20});
    Node& caption = Row(header, "caption", {.gap = 16}).Grow();
    // The title keeps its place while a tribe's profile hides the icon.
    screen.headerImage = Icon(Area(caption, "iconPlace").Size(80, 80), "icon", "cup", 80);
    screen.headerText = Label(caption, "title", {}, Look::heading, Anchor::start).Grow();
    screen.allLeagues = TextButton(header, "allLeagues", "all_leagues_button", Tone::lapis).Width(360).Hidden();
    screen.helpButton = RoundButton(header, "help", "skin-glyph-info");

    const TabBook book = TabbedPages(dialog.body, BuildTab, 260, pageHeight);
    screen.tabButtonsList = book.tabs;
    Node& pages = book.pages;
    // Two boards are built, which makes 0 and 1 the valid positions in screen.rankings.
    BuildBoard(pages, screen, 0);
    BuildBoard(pages, screen, 1);
    // Added after the boards to the same pages node, so that it lies over them.
    screen.otherTribeProfileView = BuildOtherTribeProfile(pages);
    // Over the boards, which share them.
    screen.errorText = Paragraph(pages, "error", {}, Look::body).Width(1100).Hidden();
    const Ref<Node> waiting = Spinner(pages).Hidden().node();
    // Runs once the boards, the error text and the spinner all exist. Every view gets the same two
    // nodes, so what one view shows or hides there holds for the other as well. A further board
    // built above would be wired here without a change.
    for (const Ref<RankingView>& view : screen.rankings) {
        view->errorText = screen.errorText;
        view->waitingElement = waiting;
    }
}

// A league, its badge and the points that reach it.
void BuildLeague(Node& cell) {
    auto& league = cell.Add<BoardLeaguesItemRenderer>();
    MakeColumn(cell, {.gap = 10, .padding = {16, 20}, .surface = Surface::card});
    league.leagueNumber = Label(cell, "number", {}, Look::heading);
    Node& badge = Area(cell, "badge").Size(200, 200);
    // Created before the smaller icon, 200 against 160, so that it shows as a rim around it. Both
    // sprites are only a start: the renderer sets those of the cell's own league.
    league.leagueIconHilighted = Icon(badge, "highlight", "league-1-selected", 200).Hidden();
    league.leagueIcon = Icon(badge, "icon", "league-1", 160);
    league.leagueNameText = Label(cell, "name", {}, Look::body);
    league.descriptionText = Paragraph(cell, "reach", {}, Look::small);
}

void BuildLeagues(Node& root) {
    auto& popup = root.Add<BoardLeaguesPopup>();
    const Dialog dialog = PopupDialog(popup, {.title = "leagues_title", .width = 1500});
    const auto list = HorizontalList(dialog.body, "leagues", {.cellSize = {320, 440}, .cell = BuildLeague, .gap = 24});
    popup.leaguesList = list;
    // The builder returns the list and not the scroll view around it, so that one is looked up
    // among the list's parents.
    popup.scrollRect = list->node().GetInParents<ScrollView>();
}

// A liker, with when the like came.
void BuildLiker(Node& cell) {
    auto& row = cell.Add<LikersListItemRenderer>();
    // Reads its record from the renderer above, so it has to share the cell with it.
    cell.Add<LikersItemButtonListTooltipTrigger>();
    Node& line = MakeRow(cell, {.padding = {24, 10}, .surface = Surface::card});
    Node& level = Icon(line, "level", "xp", 72);
    row.playerLevel = Number(level, "value", Look::lightSmall).Fill(8, 8);
    row.playerName = Label(line, "name", {}, Look::body, Anchor::start).Grow();
    row.playerName->ownDirection = true;
    // The same for each liker, so no field keeps it.
    Icon(line, "heart", "icon-like", 56);
    row.time = Label(line, "time", {}, Look::small, Anchor::end).Width(320);
}

void BuildLikersList(Node& root) {
    auto& popup = root.Add<LikersListPopup>();
    const Dialog dialog = PopupDialog(popup, {.title = "likers_title", .width = 1200});
    // The list and the "no one" message share this area, and the message lies over the empty list.
    Node& area = Area(dialog.body, "likers").Height(600);
    Back(area, Surface::well);
    const auto list = RecycledList(area, "rows", {.cell = BuildLiker, .gap = 10}).Fill(20, 16);
    list->listType = ListCustomFeatures::ListKinds::Tooltip;
    popup.likersRecycler = list;
    // Starts hidden so that nothing is claimed before the first good answer, which decides whether
    // it shows.
    popup.NoOneLikedMessage = Paragraph(area, "noOne", "no_one_liked_your_city").Width(900).Hidden();
}

void BuildStatistic(Node& cell) {
    auto& row = cell.Add<PlayerProfileExtensionItemRenderer>();
    MakeRow(cell, {.padding = {24, 4}, .surface = Surface::card});
    row.Label = Label(cell, "label", {}, Look::body, Anchor::start).Grow();
    row.Value = Number(cell, "value", Look::body, Anchor::end).Width(220);
}

// Hands back only the number: the icon is fixed here and never changes with the player.
Ref<Text> Figure(Node& parent, const std::string& name, const std::string& sprite) {
    const Amount amount = IconAmount(parent, name, sprite, Look::body);
    return amount.count;
}

void BuildPlayerProfile(Node& root) {
    auto& popup = root.Add<PlayerProfilePopup>();
    const Dialog dialog = PopupDialog(popup, {.title = "player_profile_title", .width = 1200});
    Node& area = Area(dialog.body, "card").Height(620);
    // The spinner and the card occupy one area. Opening the popup shows the first and hides the
    // second, and a good answer turns that round.
    popup.waitObject = Spinner(area).Hidden();
    Node& card = Column(area, "profile", {.gap = 20}).Fill(20, 10);
    popup.profileView = card;
    popup.playerName = Label(card, "name", {}, Look::heading);
    popup.playerName->ownDirection = true;
    Node& tribe = Row(card, "tribe", {.gap = 12});
    // The whole row, emblem included, so that a player without a tribe leaves no lone icon.
    popup.tribeContainer = tribe;
    Icon(tribe, "emblem", "tribe-button-icon", 64);
    popup.tribeName = Label(tribe, "name", {}, Look::body, Anchor::start).Width(600);
    popup.tribeName->ownDirection = true;
    Node& figures = Row(card, "figures", {.gap = 48, .padding = {20, 12}, .surface = Surface::well});
    popup.level = Figure(figures, "level", "xp");
    popup.likes = Figure(figures, "likes", "icon-like");
    popup.population = Figure(figures, "population", "population");
    popup.storageCapacity = Figure(figures, "storage", "box");
    popup.list = ColumnList(card, "statistics", {.cellSize = {1000, 64}, .cell = BuildStatistic, .gap = 8});
}

// The root builders are local to this file, so this table is their one way out. A name changed
// here must also change wherever the screen or popup is asked for.
const Template templates[] = {
    {"screens", "allrankings_Screen", BuildAllRankings},
    {"popups", "leagues_Popup", BuildLeagues},
    {"popups", "likersList_Popup", BuildLikersList},
    {"popups", "playerProfile_Popup", BuildPlayerProfile},
};

} // namespace
} // namespace marnavo
