/*
 * Builds the season pass screen with its road and perk lists, the purchase popup, the info popup
 * and the purchase screen. Each builder adds a component to a node, creates the widgets below it
 * and stores them in the component's fields, which the component's own code then fills and
 * switches. The quest tab and the bundle cells come from templates, so those must be registered
 * before a builder here runs. The templates at the end give the four windows the names by which
 * they are looked up.
 */
#include "engine/tween/Animator.h"
#include "hud/indicators/CounterLayout.h"
#include "hud/indicators/ScreenIndicators.h"
#include "shop/seasonpass/QuestView.h"
#include "shop/seasonpass/SeasonPassPopups.h"
#include "shop/seasonpass/SeasonPassRenderers.h"
#include "shop/seasonpass/SeasonPassScreen.h"
#include "shop/seasonpass/SeasonPassViews.h"
#include "shop/ui/renderers/BundleRenderers.h"
#include "ui/lists/RecyclerVerticalScroll.h"
#include "ui/skin/Skin.h"
#include "ui/toasts/KeepClearOfToasts.h"
#include "ui/tutor/CellListeners.h"

namespace marnavo {

namespace {

using namespace skin;

constexpr Color goalBelow = color::ink;
constexpr Color goalReached = color::white;
// The height is the goal column plus the row's padding: badge 100, bar 26, currency 38 and two
// gaps of 4 make 172, and 12 above and below make 196. In width, 200 for the goal, two lines of
// 480, two gaps of 24 and 24 of padding on each side take 1256 of the 1300.
constexpr Vec2 roadRow{1300, 196};
// Less the padding of 12 above and below, 146 remain, enough for the frame of 130.
constexpr Vec2 perkRow{1360, 170};

void BuildTab(Node& cell) {
    auto& tab = cell.Add<SeasonPassTabButtonItemRenderer>();
    TabFace(tab);
    // The tab's picture is the icon of its face, so this has to follow TabFace.
    tab.tabImage = tab.icon;
    tab.tabImage->node().SetActive(true);
    cell.Add<TabTrainingListener>();
}

// The renderer's fields for the parts of one line of a road row. The shade covers the reward, the lock stands in its
// corner.
struct RoadLine {
    // These are references to the row's own fields, so what BuildLine assigns lands directly in
    // the renderer. BuildRoadRow fills the struct by position, which makes the order of the
    // members part of its use.
    Ref<Button>& button;
    Ref<Node>& gameObject;
    Ref<Image>& icon;
    Ref<TextLocalization>& count;
    Ref<Node>& collect;
    Ref<Image>& claimImg;
    std::vector<Ref<Image>>& lock;
};

// Builds one reward card, the same for the free and the paid line apart from its name and tone.
// The whole card is the button. The collect mark, the claimed tick, the shade and the lock all
// start hidden, so a new card shows only its reward until the renderer decides on its state.
void BuildLine(Node& row, const std::string& name, Tone tone, const RoadLine& line) {
    Node& face = Row(row, name, {.gap = 8, .padding = {16, 8}, .surface = Surface::card}).Size(480, 160);
    line.button = &MakeButton(face);
    line.gameObject = Row(face, "reward", {.gap = 8});
    line.icon = Icon(*line.gameObject, "icon", {}, 104);
    line.count = Label(*line.gameObject, "count", {}, Look::heading);
    Node& collect = Row(face, "collect", {.padding = {24, 10}}).Hidden();
    // The tone matters only here: gold gives the paid line a gold mark, and any other tone gives a
    // green one.
    Back(collect, tone == Tone::gold ? "skin-button-gold" : "skin-button-green");
    collect.Add<KeepClearOfToasts>();
    Label(collect, "label", "Collect", Look::light);
    line.collect = collect;
    line.claimImg = Icon(face, "claimed", "icon-ok", 72).At(Anchor::topEnd, {-6, -6}).Hidden();
    // The order in the list is fixed: entry 0 is the shade and entry 1 the lock icon. Both are
    // appended, so BuildLine may run only once for each list.
    line.lock.push_back(Shade(face, "shade", Color{0, 0, 0, 0.35f}).Hidden());
    line.lock.push_back(Icon(face, "lock", "icon-lock", 64).At(Anchor::topStart, {10, -10}).Hidden());
}

void BuildRoadRow(Node& cell) {
    auto& row = cell.Add<PassRoadItemRenderer>();
    MakeRow(cell, {.gap = 24, .padding = {24, 12}});
    // The badge, the bar from the goal before, and under them the player's currency on the row that it is heading
    // for. Its place is kept on every row, so that the badges stand in one line.
    Node& goal = Column(cell, "goal", {.gap = 4}).Size(200, 172);
    row.passRoadGoalBackground = Picture(goal, "badge", "seasonpass-goal-0").Size(100, 100);
    row.passRoadGoal = Label(row.passRoadGoalBackground->node(), "value", {}, Look::heading).Fill();
    // This list and the next run in parallel: entry 0 pairs the first badge with the ink colour,
    // entry 1 the second badge with white. BuildRoadRow starts the badge with the sprite of entry
    // 0.
    row.passRoadGoalBackgroundSP = {"seasonpass-goal-0", "seasonpass-goal-1"};
    row.passRoadGoalColorFont = {goalBelow, goalReached};
    row.barSilderGO = Area(goal, "bar").Size(180, 26);
    row.slider = Bar(*row.barSilderGO, "progress", Tone::turquoise).Fill();
    Node& currency = Area(goal, "currency").Size(200, 38);
    row.currencyGO =
        Row(currency, "pill", {.gap = 4, .padding = {10, 1}, .surface = Surface::pill}).Height(38).Hidden();
    row.currencyImage = Icon(*row.currencyGO, "icon", "seasonPassCurrency", 34);
    // No field keeps this label, so code that writes the amount has to find it below currencyGO.
    Label(*row.currencyGO, "value", {}, Look::lightSmall);
    BuildLine(cell, "free", Tone::green,
              {row.freePassRoadButton, row.freePassRoadGameObject, row.freePassRoadIcon, row.freePassRoadCount,
               row.freeCollect, row.freeClaimImg, row.freeLock});
    // An area of exactly the card's size, so that the ribbon can be laid over the paid card
    // instead of taking a place of its own in the row.
    Node& paid = Area(cell, "paid").Size(480, 160);
    BuildLine(paid, "pricy", Tone::gold,
              {row.pricyPassRoadButton, row.pricyPassRoadGameObject, row.pricyPassRoadIcon, row.pricyPassRoadCount,
               row.pricyCollect, row.pricyClaimImg, row.pricyLock});
    // A ribbon over the paid reward, which stays in sight.
    Node& cover = Row(paid, "premium", {.gap = 8, .padding = {12, 2}, .surface = Surface::night})
                      .Height(54)
                      .At(Anchor::top, {0, 20});
    row.premiumPreview = cover;
    Icon(cover, "ticket", "seasonPassBundle", 44);
    Label(cover, "label", "seasonpass_premium_cover", Look::lightSmall);
    // Another name for the paid reward's icon, which exists only after the second BuildLine.
    row.icon = row.pricyPassRoadIcon;
}

// Lays out the frame, the words and the lock from left to right. The words take the width that the
// other two leave.
void BuildPerkRow(Node& cell) {
    auto& row = cell.Add<PerkItemRenderer>();
    MakeRow(cell, {.gap = 24, .padding = {24, 12}, .surface = Surface::card});
    Node& frame = Area(cell, "frame").Size(130, 130);
    row.frameImage = Picture(frame, "picture", "seasonpass-perk-frame-storagePerk").Fill();
    row.frameText = Label(frame, "caption", {}, Look::lightSmall).Size(130, 40).At(Anchor::bottom);
    Node& words = Column(cell, "words", {.gap = 4, .align = Anchor::start}).Grow();
    // Its own height, which a subtitle of two lines leaves to it.
    row.title = Label(words, "title", {}, Look::heading, Anchor::start).Height(56);
    row.subTitle = Paragraph(words, "subtitle", {}, Look::body, Anchor::start);
    row.lockImage = Icon(cell, "lock", "icon-lock", 80);
}

// The view sits on the panel itself, not on a child, so the panel and its view are switched
// together. BuildPerksView does the same.
ShopTabView& BuildRoadView(Node& panel) {
    auto& view = panel.Add<PassRoadView>();
    view.bundlesItemsList = VerticalList(panel, "road", {.cellSize = roadRow, .cell = BuildRoadRow, .gap = 8}).Fill();
    return view;
}

ShopTabView& BuildPerksView(Node& panel) {
    auto& view = panel.Add<PerksView>();
    view.recyclerViewVertical = RecycledList(panel, "perks", {.cellSize = perkRow, .cell = BuildPerkRow}).Fill();
    // With no sprite this is a plain dark sheet at 85 percent opacity, so the perks stay faintly
    // visible behind the message.
    const auto finished = Picture(panel, "finished", {}, Color{0.05f, 0.1f, 0.27f, 0.85f}).Fill().Hidden();
    view.deactiveBackgroundImag = finished;
    Paragraph(finished, "message", "seasonpass_time_finished_message", Look::light).Fill(60, 60);
    return view;
}

// The panels of the three tabs fill the same area and all start hidden, so the screen has to show
// one and keep the other two hidden.
Node& Panel(Node& views, const std::string& name) {
    return Area(views, name).Fill().Hidden();
}

// Stacks the body from top to bottom: the header with the time and the currency, the tabs, the
// middle with the tab panels and the offer, and the footer. The background and the waiting cover
// belong to the frame instead, so they span the whole window and not just the body.
void BuildSeasonPass(Node& root) {
    auto& screen = root.Add<SeasonPassScreen>();
    const Dialog dialog = ScreenDialog(screen, {.title = "seasonPass_title", .width = 1800, .height = 960});
    screen.closeButton = dialog.close;
    // The season's picture lies faintly behind the content.
    const auto background = Picture(dialog.frame, "background", {}, Color{1, 1, 1, 0.4f}).Fill(40, 40).Hidden();
    // The frame already holds the parts of the dialog, and a picture added after them would lie on
    // top.
    background.node().MoveToBack();
    screen.eventBackground = background;

    Node& header = Row(dialog.body, "header", {.gap = 24}).Height(96);
    Node& time = Column(header, "time", {.gap = 0, .align = Anchor::start}).Grow();
    screen.seasonPassDescriptionTimeText = Label(time, "description", {}, Look::small, Anchor::start);
    screen.seasonPassTimeText = Label(time, "remaining", {}, Look::heading, Anchor::start);
    screen.passCurrencyIndicator = AddCounter<PassCurrencyIndicator>(header, "seasonPassCurrency", 240);
    screen.helpButton = RoundButton(header, "help", "skin-glyph-info");

    screen.tabsList = Tabs(dialog.body, "tabs", BuildTab, 320);
    // A taller window gives its height to the lists, and keeps the tabs under the title.
    Node& middle = Row(dialog.body, "middle", {.gap = 16}).Height(500).GrowWithWindow();
    Node& views = Area(middle, "views").Grow();
    screen.questPanel = Panel(views, "questPanel");
    // The template stretches itself over its parent, so the quest view fills the panel without a
    // size being given here.
    screen.questView = Template::Get("seasonpass", "QuestView").Instantiate<QuestView>(*screen.questPanel);
    screen.passRoadPanel = Panel(views, "passRoadPanel");
    screen.passRoadView = BuildRoadView(*screen.passRoadPanel);
    screen.perksPanel = Panel(views, "perksPanel");
    screen.perksView = BuildPerksView(*screen.perksPanel);

    // The paid pass, as the shop offers it; a tap opens its purchase.
    Node& offer = Area(middle, "offer").Size(290, 500);
    screen.offerPanel = offer;
    Node& cell = Template::Get("shop", "BundleCell").Instantiate(offer);
    // As large as in the shop, scaled to the room beside the tabs.
    Box(cell, cell).Size(340, 595).At(Anchor::center);
    // The cell keeps its shop layout and only its drawing shrinks: 340 by 595 at 0.84 is 285.6 by
    // 499.8, which just fits the offer's 290 by 500. A change to either size needs a new scale.
    cell.SetLocalScale({0.84f, 0.84f, 1});
    screen.purchaseBundlesViewItemRenderer = cell.Get<PurchaseBundlesViewItemRenderer>();
    // On the cell, which would take the tap itself, and goes with it once the pass is bought.
    screen.purchaseButton = &MakeButton(Area(cell, "purchase").Fill());

    screen.footerText = Label(dialog.body, "footer", {}, Look::small);

    // Covers the whole frame and catches touches, so nothing beneath can be pressed while it is
    // up. It is added last to lie over everything else, and it is not hidden here: the screen
    // starts covered until its code takes waitingTimerbc away.
    const auto waiting = Area(dialog.frame, "waiting").Fill();
    Back(waiting, Surface::parchment);
    CatchTouches(waiting);
    Spinner(waiting, "spinner", 128).At(Anchor::center);
    screen.waitingTimerbc = waiting.node();
}

// Sets the bundle beside its message. The cell's 340, the gap of 32 and the message's 600 take 972
// of the popup's 1100.
void BuildPurchasePopup(Node& root) {
    auto& popup = root.Add<SeasonPassPurchasePopup>();
    const Dialog dialog = PopupDialog(popup, {.title = "seasonpass_purchase_title", .width = 1100});
    popup.title = dialog.title;
    popup.closeButton = dialog.close;
    Node& offer = Row(dialog.body, "offer", {.gap = 32});
    Node& holder = Area(offer, "bundle").Size(340, 640);
    // Its message says what the pass gives.
    Node& cell = Template::Get("shop", "BareBundleCell").Instantiate(holder);
    Box(cell, cell).Fill();
    popup.purchaseBundlesViewItemRenderer = cell.Get<PurchaseBundlesViewItemRenderer>();
    popup.message = Paragraph(offer, "message", {}, Look::body, Anchor::start).Width(600);
    popup.purchaseButton = TextButton(dialog.body, "purchase", "seasonpass_purchase_button", Tone::gold);
}

// Holds two pages in one dialog: the general list, visible at first, and the walkthrough, hidden
// at first. SeasonPassInfoPopup picks the page when it opens. The dialog gets no title of its own,
// so the heading is a label in the body.
void BuildInfoPopup(Node& root) {
    auto& popup = root.Add<SeasonPassInfoPopup>();
    const Dialog dialog = PopupDialog(popup, {.width = 1300});
    popup.closeButton = dialog.close;
    popup.titleText = Label(dialog.body, "title", {}, Look::heading);

    Node& general = Column(dialog.body, "general", {.gap = 16, .align = Anchor::start});
    popup.wholeAnimatedObjects = general;
    // Pairs each line's sprite with the address of the field that is to hold its text, so that the
    // loop can fill four different fields. The sprite's name also serves as the name of the line's
    // node.
    const std::pair<const char*, Ref<TextLocalization>*> lines[] = {{"seasonPassCurrency", &popup.messageQuest},
                                                                    {"xp", &popup.messageEarn},
                                                                    {"chest-3", &popup.messageReward},
                                                                    {"seasonPassBundle", &popup.messageTicket}};
    for (const auto& [sprite, field] : lines) {
        Node& line = Row(general, sprite, {.gap = 20, .align = Anchor::start});
        Icon(line, "icon", sprite, 80);
        *field = Paragraph(line, "text", {}, Look::body, Anchor::start).Width(1000);
    }

    // The first goal of the road with its two rewards, as the road shows them, and under each line's name the step's
    // text about it.
    Node& walk = Row(dialog.body, "walkthrough", {.gap = 24}).Hidden();
    // The animator sits on the walkthrough's root, since the popup shows and hides the whole
    // walkthrough through the animator's node.
    auto& animator = walk.Add<Animator>();
    popup.extraTutorialSteps = animator;
    // The number has to stay a direct child of the badge: ShowFirstGoal hides and shows the badge
    // as the parent of laneGoal.
    const auto goal = Picture(walk, "goal", "seasonpass-goal-1").Size(110, 110);
    popup.laneGoal = Label(goal, "value", {}, Look::light).Fill();
    Node& lanes = Column(walk, "lanes", {.gap = 12});
    // Builds one lane and writes its icon, count and text into the fields passed in. Of the lane's
    // 1000, the padding takes 40, the reward 220 and the gap 20, which leaves 720 for the words.
    const auto buildLane = [&lanes](const std::string& name, const char* caption, Ref<Image>& icon,
                                    Ref<TextLocalization>& count, Ref<TextLocalization>& description) -> Node& {
        Node& lane = Row(lanes, name, {.gap = 20, .padding = {20, 12}, .surface = Surface::card}).Width(1000);
        // The icon and the count share this node, and ShowFirstGoal switches it as the icon's
        // parent. A lane without a reward thus loses both, while the fixed width belongs to the
        // same node.
        Node& reward = Row(lane, "reward", {.gap = 8}).Width(220);
        icon = Icon(reward, "icon", {}, 96);
        count = Label(reward, "count", {}, Look::heading);
        Node& words = Column(lane, "words", {.gap = 4, .align = Anchor::start}).Grow();
        Label(words, "caption", caption, Look::heading, Anchor::start);
        description = Paragraph(words, "text", {}, Look::body, Anchor::start);
        return lane;
    };
    Node& freeLane =
        buildLane("free", "seasonpass_reward_free", popup.freeLaneIcon, popup.freeLaneCount, popup.topDescription);
    Node& paidLane =
        buildLane("paid", "seasonpass_premium_cover", popup.paidLaneIcon, popup.paidLaneCount, popup.downDescription);
    // The poses run after this function has returned, so they hold their own copies of these two
    // references and not its locals.
    const Ref<Node> freeRef = freeLane;
    const Ref<Node> paidRef = paidLane;
    // Makes the pose for one step: the lane being explained stands at full size and the other at
    // 0.94, so a width of 1000 is drawn as 940. The float passed to the pose is ignored, so the
    // lanes change size at once instead of gradually.
    const auto highlight = [freeRef, paidRef](bool paid) {
        return [freeRef, paidRef, paid](float) {
            freeRef->SetLocalScale(Vec3{1, 1, 1} * (paid ? 0.94f : 1.0f));
            paidRef->SetLocalScale(Vec3{1, 1, 1} * (paid ? 1.0f : 0.94f));
        };
    };
    animator.AddState("free", {.pose = highlight(false)});
    animator.AddState("paid", {.pose = highlight(true)});
    // The popup fires the triggers by these names, the first when it opens on the road and the
    // second on the first tap on the next button.
    animator.AddTrigger("TransitionToIdle", "free");
    animator.AddTrigger("TransitionToSecondPosition", "paid");

    // One of the two buttons is visible at a time; ShowGeneralPage swaps this one for the okay
    // button.
    popup.nextSteps = TextButton(dialog.body, "next", "seasonpass_info_next");
    popup.okayButton = TextButton(dialog.body, "okay", "ok").Hidden();
}

// The paragraph starts without a text; SeasonPassPurchaseScreen::Open sets it.
void BuildPurchaseScreen(Node& root) {
    auto& screen = root.Add<SeasonPassPurchaseScreen>();
    const Dialog dialog = ScreenDialog(screen, {.title = "seasonpass_purchase_title", .width = 1100});
    screen.descriptionText = Paragraph(dialog.body, "description");
    screen.purchaseButton = TextButton(dialog.body, "purchase", "seasonpass_purchase_button", Tone::gold);
}

const Template seasonPass("screens", "seasonpass_Screen", BuildSeasonPass);
const Template purchaseScreen("screens", "seasonPassPurchase_Screen", BuildPurchaseScreen);
const Template purchasePopup("popups", "seasonPassPurchase_Popup", BuildPurchasePopup);
const Template infoPopup("popups", "seasonPassInfo_Popup", BuildInfoPopup);

} // namespace
} // namespace marnavo
