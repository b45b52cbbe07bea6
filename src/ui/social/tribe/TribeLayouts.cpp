/*
 * Builds the node trees of the tribe interface in code: the tabbed tribe screen, the separate
 * tribe profile screen, the HUD button with its badge, and the donation request popup. Each
 * builder adds the component that runs its part, creates the widgets and links them to the
 * component's fields. Row builders are passed to the lists, which use them to make their cells.
 * The tab builders also enter their views in the screen's tabViews, through which BuildTribeScreen
 * hides them all at the end. The table near the end ties the four root builders to template names.
 */
#include "ui/social/tribe/TribeLayouts.h"

#include "engine/widgets/InputField.h"
#include "ui/effects/FlasherTweener.h"
#include "ui/lists/RecyclerVerticalScroll.h"
#include "ui/panels/CustomSlider.h"
#include "ui/renderers/ItemRenderers.h"
#include "ui/skin/Skin.h"
#include "ui/social/chat/ChatBox.h"
#include "ui/social/chat/ChatItemRenderer.h"
#include "ui/social/players/FriendItemButtonListTooltipTrigger.h"
#include "ui/social/players/FriendListItemRenderer.h"
#include "ui/social/tribe/TribeButton.h"
#include "ui/social/tribe/TribeChatView.h"
#include "ui/social/tribe/TribeClock.h"
#include "ui/social/tribe/TribeProfileScreen.h"
#include "ui/social/tribe/TribeProfileViews.h"
#include "ui/social/tribe/TribeRows.h"
#include "ui/social/tribe/TribeScreen.h"
#include "ui/social/tribe/TribeSearchViews.h"

namespace marnavo {
namespace {

using namespace skin;

// Shared by the pages of the tribe screen and the separate profile screen, so a tribe's profile
// gets the same base height in both.
constexpr float pageHeight = 700;
constexpr Color ownRow = Color::Rgb(0xFFF1B8);
// What the server takes, in UTF-16 units.
constexpr int longestName = 20;
constexpr int longestDescription = 200;

void BuildTab(Node& cell) {
    TabFace(cell.Add<TribeTabButtonItemRenderer>());
}

// A member's row: badge, name, level and donations. Its menu manages the member or the friendship.
void BuildMemberRow(Node& cell) {
    // The renderer, the menu trigger and the layout all sit on the cell itself; the widgets go
    // into the row that MakeRow returns.
    auto& row = cell.Add<TribeMemberListItemRenderer>();
    cell.Add<FriendItemButtonListTooltipTrigger>();
    Node& line = MakeRow(cell, {.padding = {24, 6}, .surface = Surface::card});
    // Taken after MakeRow, which gives the cell its card surface.
    row.background = cell.Get<Image>();
    row.selectedColor = ownRow;
    // Both badges lie in the same 64 by 64 area and start hidden. The area keeps its room when
    // neither is shown, so names line up whatever the member's role.
    Node& badges = Area(line, "role").Size(64, 64);
    row.creatorImage = Icon(badges, "creator", "tribe-role-creator", 64).Hidden();
    row.elderImage = Icon(badges, "elder", "tribe-role-elder", 64).Hidden();
    Node& level = Icon(line, "level", "xp", 64);
    // The number lies inside the level icon, 8 in from each edge, and takes no width of its own in
    // the row.
    row.playerLevel = Label(level, "value", {}, Look::lightSmall).Fill(8, 8);
    row.playerName = Label(line, "name", {}, Look::body, Anchor::start).Grow();
    // A name may be written in another script than the interface, so its direction is not left to
    // the locale. The same goes for the tribe names and descriptions below.
    row.playerName->ownDirection = true;
    Icon(line, "donations", "tribe-donation", 56);
    row.donationPoint = Label(line, "donationCount", {}, Look::body, Anchor::start).Width(110);
    // Hidden from the player but still linked to the row, as are the tribe id labels on the
    // profile pages.
    row.playerId = Number(line, "id", Look::body).Width(180).Hidden();
}

// A tribe found by the search; its menu asks to join, shows it or reports it.
void BuildTribeRow(Node& cell) {
    auto& row = cell.Add<TribeListItemRenderer>();
    cell.Add<TribeItemButtonListTooltipTrigger>();
    Node& line = MakeRow(cell, {.padding = {24, 12}, .surface = Surface::card});
    Icon(line, "emblem", "tribe-button-icon", 88);
    // The text column takes the spare width, which keeps the member icon and its count at the end
    // of the row.
    Node& text = Column(line, "text", {.gap = 4}).Grow();
    row.tribeName = Label(text, "name", {}, Look::heading, Anchor::start);
    row.tribeName->ownDirection = true;
    row.tribeDescription = Label(text, "description", {}, Look::small, Anchor::start);
    row.tribeDescription->ownDirection = true;
    Icon(line, "members", "population", 60);
    row.tribeMemberCount = Label(line, "memberCount", {}, Look::body, Anchor::start).Width(130);
}

Widget<RecyclerVerticalScroll> MemberList(Node& parent) {
    const auto list = RecycledList(parent, "members", {.cell = BuildMemberRow, .gap = 10});
    // Goes with the tooltip trigger that BuildMemberRow puts on each cell; the tribe search and
    // the chat set the same kind for their own lists.
    list->listType = ListCustomFeatures::ListKinds::Tooltip;
    return list;
}

// Name, score, donations and members of a tribe, over its member list.
template <class View>
Node& BuildProfileHeader(Node& page, View& view) {
    // Works for any View with the five text fields set below. The two profile tabs pass their
    // view, the profile screen passes itself. The header is returned so that the player's own
    // profile can add its upgrade button to the end of the row.
    Node& header = Row(page, "header", {.gap = 28});
    Icon(header, "emblem", "tribe-button-icon", 100);
    Node& about = Column(header, "about", {.gap = 6}).Grow();
    view.tribeName = Label(about, "name", {}, Look::heading, Anchor::start);
    view.tribeName->ownDirection = true;
    view.tribeDescription = Paragraph(about, "description", {}, Look::small, Anchor::start);
    view.tribeDescription->ownDirection = true;
    // Makes a box with an icon and returns it, so that the caller can put the value label in after
    // the icon. The name must differ for each figure, since it names the box within the header.
    const auto stat = [&](const std::string& name, const std::string& sprite) -> Node& {
        Node& box = Row(header, name, {.gap = 8});
        Icon(box, "icon", sprite, 64);
        return box;
    };
    view.totalScore = Label(stat("score", "cup"), "value", {}, Look::body, Anchor::start).Width(130);
    view.tribeDonationNumber =
        Label(stat("donations", "tribe-donation"), "value", {}, Look::body, Anchor::start).Width(130);
    view.memberCount = Label(stat("members", "population"), "value", {}, Look::body, Anchor::start).Width(130);
    return header;
}

// Each page fills the same parent, so the pages lie on top of one another and only the selected
// one may be active.
Node& Page(Node& pages, const std::string& name) {
    return Column(pages, name, {.gap = 16}).Fill(28, 24);
}

void BuildMyProfile(Node& pages, TribeScreen& screen) {
    Node& page = Page(pages, "profile");
    auto& view = page.Add<MyTribeProfileView>();
    // A view's type is none until it is set, so every tab builder has to name the tab it serves.
    view.type = TribeBaseView::Type::profile;
    Node& header = BuildProfileHeader(page, view);
    view.memberCountUpgradeButton = RoundButton(header, "upgrade", "skin-glyph-plus", Tone::green).Hidden();
    view.membersRecycler = MemberList(page).Grow();
    view.tribeId = Number(page, "tribeId", Look::small).Hidden();
    // The creator's description field shares the last line with the way out, and the members keep the room.
    Node& footer = Row(page, "footer", {.gap = 24});
    // Starts hidden, as the description field is for the creator only. The row takes the spare
    // width of the footer, with the leave button after it.
    Node& edit = Row(footer, "descriptionEdit", {.gap = 16}).Grow().Hidden();
    view.descriptionEditArea = edit;
    Label(edit, "caption", "tribe_description", Look::body, Anchor::start).Width(260);
    view.descriptionEditField = InputBox(edit, "description", "tribe_description").Grow();
    view.leaveButton = TextButton(footer, "leave", "leave_tribe", Tone::red).Width(420);
    screen.tabViews.push_back(view);
}

void BuildOtherProfile(Node& pages, TribeScreen& screen) {
    // BuildOtherTribeProfile only builds and returns the view; entering it in tabViews is done
    // here.
    screen.tabViews.push_back(BuildOtherTribeProfile(pages));
}

void BuildSearch(Node& pages, TribeScreen& screen) {
    Node& page = Page(pages, "search");
    auto& view = page.Add<TribeSearchView>();
    view.type = TribeBaseView::Type::search;
    // The search view is the only tab view here that is given a link back to the screen.
    view.owner = screen;
    Node& bar = Row(page, "bar", {.gap = 20});
    view.searchInput = InputBox(bar, "query", "search_tribe_placeholder").Grow();
    view.searchButton = RoundButton(bar, "search", "magnifier-icon", Tone::turquoise).Size(110, 110);
    // White on a dark band, since the guide turns white for its answers and red for a refusal.
    Node& guide = Row(page, "guideBand", {.padding = {24, 6}, .surface = Surface::pill});
    view.guideMessage = Label(guide, "guide", {}, Look::lightSmall).Grow().Hidden();
    // The list and the spinner share this area, so showing the spinner during a search does not
    // move the list.
    Node& results = Area(page, "results").Grow();
    const auto list = RecycledList(results, "tribes", {.cell = BuildTribeRow, .gap = 10}).Fill();
    list->listType = ListCustomFeatures::ListKinds::Tooltip;
    view.searchRecyclerView = list;
    view.waitingElement = Spinner(results).Hidden();
    screen.tabViews.push_back(view);
}

void BuildCostItem(Node& cell) {
    auto& renderer = cell.Add<RequirementItemRenderer>();
    MakeColumn(cell, {.gap = 2, .padding = {10, 12}, .surface = Surface::card});
    // Built without a sprite, since the cell is made before it is known which product it will
    // show.
    renderer.icon = Icon(cell, "icon", {}, 80);
    Node& counts = RatioRow(cell, "counts");
    renderer.currentText = Number(counts, "current");
    renderer.maxText = Number(counts, "needed");
}

void BuildCreate(Node& pages, TribeScreen& screen) {
    Node& page = Page(pages, "create");
    auto& view = page.Add<TribeCreateView>();
    view.type = TribeBaseView::Type::create;
    Node& name = Row(page, "name", {.gap = 16});
    Label(name, "caption", "tribe_name", Look::body, Anchor::start).Width(340);
    view.nameInput = InputBox(name, "input", "tribe_name_placeholder").Grow();
    // A symbol outside the basic plane, such as many emoji, takes two UTF-16 units, so a limit of
    // 20 units is reached with ten of them.
    view.nameInput->maxLength = longestName;
    Node& description = Row(page, "description", {.gap = 16});
    Label(description, "caption", "tribe_description", Look::body, Anchor::start).Width(340);
    view.descriptionInput = InputBox(description, "input", "tribe_description_placeholder").Grow();
    view.descriptionInput->maxLength = longestDescription;
    Label(page, "costCaption", "tribe_creation_cost", Look::heading);
    view.costListUI = RowList(page, "cost", {.cellSize = {170, 156}, .cell = BuildCostItem});
    // Its line is kept for it, so that an alert takes no room from the form above.
    Node& guide = Area(page, "guideLine").Height(36);
    view.guideMessage = Label(guide, "guide", {}, Look::small).Fill().Hidden();
    // Takes up the height that is left, which puts the create button at the foot of the page.
    Spacer(page);
    view.creatButton = TextButton(page, "create", "tribe_create_button").Width(460);
    screen.tabViews.push_back(view);
}

void BuildChat(Node& pages, TribeScreen& screen) {
    Node& page = Page(pages, "chat");
    auto& view = page.Add<TribeChatView>();
    view.type = TribeBaseView::Type::chat;
    Node& header = Row(page, "header", {.gap = 20});
    view.tribeName = Label(header, "name", {}, Look::heading, Anchor::start).Grow();
    // "Your goods are ready: collect them" and the countdown take two lines rather than shrink, in every language.
    view.requestTime = Paragraph(header, "requestTime", {}, Look::body, Anchor::end).Width(420);
    const auto request = PriceButton(header, "request", "tribe-clock-frame", "request_donation_button", Tone::gold);
    view.donationRequestButton = request;
    // The clock sits on the button's own node, and the frame it pulses is the button's icon. Both
    // frame and hand must be linked before the clock is enabled, because StartAnimation turns and
    // scales them at once.
    auto& clock = request.node().Add<TribeClock>();
    clock.frame = IconOf(&*request)->node();
    // A child of the frame, so the hand grows and shrinks with the pulse while it turns by itself.
    clock.hourHand = Icon(*clock.frame, "hand", "tribe-clock-hand", 60).At(Anchor::center);
    // Hidden to begin with; TribeChatView::ActivateProperButton later shows either this button or
    // the request button, never both.
    view.goToDonationRequest = TextButton(header, "goToRequest", "go_to_request_button", Tone::lapis).Hidden();
    view.waitObject = Spinner(header, "waiting").Hidden();

    Node& area = Area(page, "chatBox").Grow();
    auto& box = area.Add<TribeChatBox>();
    view.chatBox = box;
    // The column fills the area, while the down button and the badge are added to the area itself
    // and so float over the messages without taking room from them.
    Node& column = Column(area, "column", {.gap = 12}).Fill();
    const auto list = RecycledList(column, "messages", {.cell = BuildChatCell, .gap = 4}).Grow();
    // A tap on a line opens its menu.
    list->listType = ListCustomFeatures::ListKinds::Tooltip;
    box.recyclerViewVertical = list;
    box.chatInputField = InputBox(column, "input", "tribe_chat_placeholder");
    // The glyph points right, and a turn of -90 degrees makes it point down.
    const auto down =
        RoundButton(area, "goDown", "skin-glyph-right", Tone::turquoise).Size(96, 96).At(Anchor::bottomEnd, {-60, 150});
    // Only the glyph turns: the button turned about its corner would drop onto the field in a right-to-left locale.
    IconOf(&*down)->node().SetLocalAngles({0, 0, -90});
    box.goDownButton = down;
    // Its offset is 70 further up than the button's and 10 nearer the side, which puts the badge
    // at the button's upper corner.
    box.newMessageBadge = Badge(area, "newMessages").At(Anchor::bottomEnd, {-50, 220});
    screen.tabViews.push_back(view);
}

void BuildDonateRequestItem(Node& cell) {
    auto& item = cell.Add<DonateRequestItemRenderer>();
    MakeColumn(cell, {.gap = 2, .padding = {10, 12}, .surface = Surface::card});
    item.icon = Icon(cell, "icon", {}, 110);
    item.countText = Number(cell, "count", Look::body);
    // Lies over the corner of the card, outside the flow of icon and count, and is shown by the
    // renderer when the cell is selected.
    item.selectedIcon = Icon(cell, "selected", "icon-ok", 48).At(Anchor::topEnd, {-6, -6}).Hidden();
}

void BuildDonateRequest(Node& root) {
    auto& popup = root.Add<DonateRequestPopup>();
    const Dialog dialog = PopupDialog(popup, {.title = "donate_request_title", .width = 1300});
    Paragraph(dialog.body, "message", "donate_request_message");
    // Two rows of cells 190 high need 380 of the 420, so a longer list of products has to scroll.
    popup.list =
        VerticalList(dialog.body, "products", {.cellSize = {170, 190}, .cell = BuildDonateRequestItem, .lines = 6})
            .Height(420);
    popup.acceptButton = TextButton(dialog.body, "accept", "donate_request_button").Width(420);
}

void BuildTribeScreen(Node& root) {
    auto& screen = root.Add<TribeScreen>();
    const Dialog dialog = ScreenDialog(screen, {.title = "tribe", .width = 1700});
    const TabBook book = TabbedPages(dialog.body, BuildTab, 330, pageHeight);
    screen.tabButtonsList = book.tabs;
    Node& pages = book.pages;
    // The views enter tabViews in this order, which is not that of TribeBaseView::Type: search
    // comes second here and third there. A view's type, not its index, tells which tab it serves.
    BuildChat(pages, screen);
    BuildSearch(pages, screen);
    BuildCreate(pages, screen);
    BuildMyProfile(pages, screen);
    BuildOtherProfile(pages, screen);
    // Runs after all the tab builders, since a view that is not yet in tabViews would stay visible
    // over the others.
    for (const Ref<TribeBaseView>& view : screen.tabViews)
        view->node().SetActive(false);
    // Added after the pages so as to lie over them, and kept out of tabViews, as it belongs to no
    // single tab.
    screen.waitObject = Spinner(pages).Hidden();
}

void BuildTribeProfileScreen(Node& root) {
    auto& screen = root.Add<TribeProfileScreen>();
    const Dialog dialog = ScreenDialog(screen, {.title = "tribe_profile_view", .width = 1600});
    Node& pages = Area(dialog.body, "pages").Height(pageHeight).GrowWithWindow();
    Back(pages, Surface::well);
    Node& page = Page(pages, "contents");
    // The spinner below is a sibling of the contents and not a child, so it can show while the
    // contents are hidden.
    screen.tribeProfileContents = page;
    BuildProfileHeader(page, screen);
    screen.membersList = MemberList(page).Grow();
    screen.waitObject = Spinner(pages).Hidden();
}

void BuildTribeButton(Node& root) {
    const auto button = RoundButton(root, "button", "tribe-button-icon", Tone::turquoise).Fill();
    // Has to be on the button's own node, where TribeButton::OnMapLoaded looks for its Button.
    button.node().Add<TribeButton>();
    auto& indicator = root.Add<TribeIndicator>();
    indicator.iconImage = IconOf(&*button);
    const auto badge = Badge(root, "badge").At(Anchor::topEnd, {6, 6});
    // One badge serves as both the node to show and the text to fill, so hiding the notification
    // hides the count too.
    indicator.notification = badge;
    indicator.indicatorText = badge;
}

// Each entry gives a template's group and name and the function that fills its root node.
const Template templates[] = {
    {"screens", "tribe_Screen", BuildTribeScreen},
    {"screens", "tribeprofile_Screen", BuildTribeProfileScreen},
    {"others", "TribeButton", BuildTribeButton},
    {"popups", "donateRequest_Popup", BuildDonateRequest},
};

} // namespace

// Outside the unnamed namespace, so that code elsewhere can build this page too. The view comes
// back active and in no list; the caller has to register it and hide it.
OtherTribeProfileView& BuildOtherTribeProfile(Node& pages) {
    Node& page = Page(pages, "tribeProfileView");
    auto& view = page.Add<OtherTribeProfileView>();
    view.type = TribeBaseView::Type::tribeProfileView;
    BuildProfileHeader(page, view);
    view.membersRecycler = MemberList(page).Grow();
    view.tribeId = Number(page, "tribeId", Look::small).Hidden();
    Node& buttons = Row(page, "buttons", {.gap = 40});
    view.backButton = TextButton(buttons, "back", "tribe_back_to_search", Tone::lapis).Width(360);
    view.joinButton = TextButton(buttons, "join", "button_text_requestTribeMembership").Width(420);
    return view;
}

} // namespace marnavo
