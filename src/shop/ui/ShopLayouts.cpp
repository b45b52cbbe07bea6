/*
 * Builds the node trees of the shop's screens, popups and cells in code and hands their parts to
 * the components that drive them. Each builder adds its component to a node, lays out children and
 * stores references to them in the component's fields; the components later fill in texts, icons
 * and visibility. Smaller builders for outcomes, prices and badges are shared, so a change to one
 * shows in several cells. The table at the end ties the outer builders to the kind and name under
 * which they are found. Some node names are also data: the special offer popup matches them with
 * product names.
 */
#include "engine/widgets/layout/GridLayout.h"
#include "hud/indicators/CounterLayout.h"
#include "hud/indicators/ScreenIndicators.h"
#include "shop/store/StoreSheetPopup.h"
#include "shop/ui/NewPurchaseScreen.h"
#include "shop/ui/PopupPriceLayout.h"
#include "shop/ui/PurchaseBundlesView.h"
#include "shop/ui/PurchaseScreen.h"
#include "shop/ui/SpecialOfferPurchasePopup.h"
#include "shop/ui/renderers/BundleRenderers.h"
#include "shop/ui/renderers/ShopRenderers.h"
#include "ui/lists/RecyclerVerticalScroll.h"
#include "ui/skin/Skin.h"
#include "ui/toasts/KeepClearOfToasts.h"

namespace marnavo {
namespace {

using namespace skin;

// Cells of the new shop's lists. The older shop shares the width of 340 but takes its heights from
// PurchaseScreen.
constexpr Vec2 packCell{340, 600};
constexpr Vec2 bundleCell{340, 640};
// Two lines' room, so that a long title wraps rather than shrinking beside its neighbours'.
constexpr float titleHeight = 106;
// The card's margin and the room between its rows, alike in every cell of the shop.
constexpr float cellPadding = 16;
// SaleBadge works out its place from the same padding, title height and gap as the cells, so a
// cell that used other values would have its badge over the title.
constexpr float cellGap = 6;

// The list calls this for each cell it makes; the renderer gets its references here and its
// contents later.
void BuildOutcome(Node& cell) {
    auto& renderer = cell.Add<PurchaseShopViewOutcomeItemRenderer>();
    MakeRow(cell, {.gap = 4});
    renderer.icon = Icon(cell, "icon", {}, 44);
    renderer.countText = Label(cell, "count", {}, Look::body);
}

void BuildExchangeOutcome(Node& cell) {
    auto& renderer = cell.Add<PurchaseBundlesViewExchangeOutcomeItemRenderer>();
    MakeRow(cell, {.gap = 4});
    renderer.icon = Icon(cell, "icon", {}, 52);
    renderer.countText = Label(cell, "count", {}, Look::body);
}

// The badge stands in the cell's upper corner under the title, which it would otherwise hide.
Node& SaleBadge(Node& parent, Ref<Node>& object, Ref<TextLocalization>& percentage, Ref<TextLocalization>& caption) {
    // 16 + 106 + 6 = 128, negated in the offset below because the badge hangs down from the top
    // edge.
    constexpr float belowTheTitle = cellPadding + titleHeight + cellGap;
    Node& badge = Column(parent, "sale", {.gap = 0, .padding = {14, 8}, .surface = Surface::night})
                      .Size(150, 104)
                      .At(Anchor::topEnd, {8, -belowTheTitle})
                      .Hidden();
    // The references come from the caller, so one badge serves the pack, bundle and exchange
    // renderers alike. The badge starts hidden and is shown through `object`.
    object = badge;
    caption = Label(badge, "title", {}, Look::lightSmall);
    percentage = Label(badge, "bonus", {}, Look::light);
    return badge;
}

// The price on a green face, with the struck former price above it.
void PriceArea(Node& cell, PackCellRenderer& renderer) {
    // The area keeps its 44 of height even while the label and the strike are hidden, so prices
    // stay level between cells with and without a former price.
    Node& former = Area(cell, "formerPrice").Size(260, 44);
    renderer.originalCostTextLoc = Label(former, "label", {}, Look::small).Fill().Hidden();
    renderer.redLine = Picture(former, "strike", {}, Color{0.8f, 0.1f, 0.1f}).Size(200, 5).At(Anchor::center).Hidden();
    Node& price = Row(cell, "price", {.gap = 8, .padding = {18, 10}}).Size(280, 88);
    Back(price, "skin-button-green");
    price.Add<KeepClearOfToasts>();
    renderer.costIcon = Icon(price, "icon", {}, 52).Hidden();
    renderer.costTextLoc = Label(price, "label", {}, Look::light);
    // Points at the text inside costTextLoc rather than at a second label, so writing through
    // either changes the same words.
    renderer.costText = &renderer.costTextLoc->text();
}

// Renderer has to derive from PackCellRenderer, which PriceArea fills. Two outcomes of 154 take
// 308, just what a cell of 340 leaves between margins of 16. The fixed heights, 106 + 220 + 60 +
// 44 + 88, with five gaps of 6 and the margins, come to 580, the older shop's normal cell height;
// anything beyond that goes to the spacer.
template <class Renderer>
void BuildPack(Node& cell) {
    auto& renderer = cell.Add<Renderer>();
    MakeColumn(cell, {.gap = cellGap, .padding = {cellPadding, cellPadding}, .surface = Surface::card});
    renderer.title = Paragraph(cell, "title", {}, Look::subheading).Height(titleHeight);
    renderer.icon = Icon(cell, "icon", {}, 220);
    // Two counts of thousands side by side at their own size.
    renderer.outcomeList = RowList(cell, "outcomes", {.cellSize = {154, 60}, .cell = BuildOutcome, .gap = 0});
    // Takes up the spare height, which pushes the price to the foot of the card whatever stands
    // above it.
    Spacer(cell);
    PriceArea(cell, renderer);
    SaleBadge(cell, renderer.bonusObject, renderer.bonusPercentageText, renderer.bonusSaleText);
}

void BuildTab(Node& cell) {
    auto& tab = cell.Add<PurchaseTabButtonItemRenderer>();
    TabFace(tab);
    // Both fields name the same image, so changing one changes the other.
    tab.tabImage = tab.icon;
    tab.tabImage->node().SetActive(true);
}

// Starts hidden, as the bundles view does, because the views lie over each other in one area.
PurchaseShopView& BuildShopView(Node& parent) {
    Node& column = Column(parent, "PurchaseShopView", {.gap = 0}).Fill().Hidden();
    auto& view = column.Add<PurchaseShopView>();
    view.shopItemsList =
        HorizontalList(column, "packs", {.cellSize = packCell, .cell = BuildPack<PurchaseShopViewItemRenderer>});
    return view;
}

// With `contents`, a bundle without counters says what it gives in their place.
void BuildBundle(Node& parent, BundleItemRenderer& bundle, bool contents) {
    // The component must already sit on its node, since the layout is built onto that node.
    Node& view = bundle.node();
    MakeColumn(view, {.gap = cellGap, .padding = {cellPadding, cellPadding}, .surface = Surface::card});
    bundle.title = Paragraph(view, "title", {}, Look::subheading).Height(titleHeight);
    bundle.icon = Icon(view, "icon", {}, 140);
    // The gems and the coins, whose counts run to thousands, on a line of their own above the goods.
    Node& counters = Column(view, "counters", {.gap = 0});
    Node& currencies = Row(counters, "currencies", {.gap = 16}).Height(44);
    // Three columns of 100 stay within the 308 between the margins, and the six goods fill two
    // lines of 44.
    Node& goods = Grid(counters, "goods", {100, 44}, 3);
    // Pairs an item name with the addresses of the two fields that receive its count and its box.
    // A new item needs both fields in BundleItemRenderer and a line here.
    const std::pair<const char*, std::pair<Ref<Text>*, Ref<Node>*>> items[] = {
        {"gem", {&bundle.gemOutcomeText, &bundle.gemOutcomeTextGO}},
        {"money", {&bundle.goldOutcomeText, &bundle.goldOutcomeTextGO}},
        {"axe", {&bundle.axeOutcomeText, &bundle.axeOutcomeTextGO}},
        {"rope", {&bundle.ropeOutcomeText, &bundle.ropeOutcomeTextGO}},
        {"brick", {&bundle.brickOutcomeText, &bundle.brickOutcomeTextGO}},
        {"trowel", {&bundle.trowelOutcomeText, &bundle.trowelOutcomeTextGO}},
        {"box", {&bundle.boxOutcomeText, &bundle.boxOutcomeTextGO}},
        {"pin", {&bundle.pinOutcomeText, &bundle.pinOutcomeTextGO}},
    };
    for (const auto& [item, fields] : items) {
        // Compared as string views, because comparing the bare pointers would compare addresses
        // instead of letters. The name serves as both the node's name and the icon's.
        const bool currency = std::string_view(item) == "gem" || std::string_view(item) == "money";
        const Amount amount = IconAmount(currency ? currencies : goods, item, item, Look::small);
        *fields.first = amount.count;
        *fields.second = amount.box;
    }
    // Without `contents` the field stays unset, so code that uses contentsText has to allow for
    // its absence.
    if (contents)
        bundle.contentsText = Paragraph(view, "contents", {}, Look::small).Hidden();
    Spacer(view);
    Node& former = Area(view, "formerPrice").Size(260, 44);
    bundle.originalCostTextLoc = Label(former, "label", {}, Look::small).Fill().Hidden();
    bundle.redLine = Picture(former, "strike", {}, Color{0.8f, 0.1f, 0.1f}).Size(200, 5).At(Anchor::center).Hidden();
    Node& price = Row(view, "price", {.gap = 8, .padding = {18, 10}}).Size(280, 88);
    Back(price, "skin-button-green");
    price.Add<KeepClearOfToasts>();
    bundle.costTextLoc = Label(price, "label", {}, Look::light);
    // A second label in the same price row, hidden at first, so that the discounted price can
    // stand there without rebuilding the cell.
    bundle.costDiscountedTextLoc = Label(price, "discounted", {}, Look::light).Hidden();
    SaleBadge(view, bundle.bonusObject, bundle.bonusPercentageText, bundle.bonusSaleText);
    (void)parent;
}

// Laid out like a bundle, but with a column of outcomes and an icon in the price, and without the
// area for a former price.
void BuildExchange(ExchangeItemRenderer& exchange) {
    Node& view = exchange.node();
    MakeColumn(view, {.gap = cellGap, .padding = {cellPadding, cellPadding}, .surface = Surface::card});
    exchange.title = Paragraph(view, "title", {}, Look::subheading).Height(titleHeight);
    exchange.icon = Icon(view, "icon", {}, 200);
    exchange.outcomeList =
        ColumnList(view, "outcomes", {.cellSize = {200, 52}, .cell = BuildExchangeOutcome, .gap = 0});
    Spacer(view);
    Node& price = Row(view, "price", {.gap = 8, .padding = {18, 10}}).Size(280, 88);
    Back(price, "skin-button-green");
    price.Add<KeepClearOfToasts>();
    exchange.costIcon = Icon(price, "icon", {}, 52);
    exchange.costTextLoc = Label(price, "label", {}, Look::light);
    exchange.costText = &exchange.costTextLoc->text();
    SaleBadge(view, exchange.bonusObject, exchange.bonusPercentageText, exchange.bonusSaleText);
}

// One cell holds both faces, filling the same space, so a recycled cell can change from bundle to
// exchange without being rebuilt. The bundle shows at first and the exchange is hidden.
void BuildBundleRow(Node& cell, bool contents) {
    auto& renderer = cell.Add<PurchaseBundlesViewItemRenderer>();
    MakeArea(cell);
    Node& bundle = Area(cell, "bundle").Fill();
    renderer.bundleRendererView = bundle.Add<BundleItemRenderer>();
    BuildBundle(cell, *renderer.bundleRendererView, contents);
    Node& exchange = Area(cell, "exchange").Fill().Hidden();
    renderer.exchangeRendererView = exchange.Add<ExchangeItemRenderer>();
    BuildExchange(*renderer.exchangeRendererView);
}

// List cells and templates take a builder with the node as its only argument, so this and the next
// function fix the flag.
void BuildTabsBundleRow(Node& cell) {
    BuildBundleRow(cell, true);
}

// For a view that says beside the cell what the bundle gives.
void BuildBareBundleRow(Node& cell) {
    BuildBundleRow(cell, false);
}

PurchaseBundlesView& BuildBundlesView(Node& parent) {
    Node& column = Column(parent, "PurchaseBundlesView", {.gap = 0}).Fill().Hidden();
    auto& view = column.Add<PurchaseBundlesView>();
    view.bundlesItemsList = HorizontalList(column, "bundles", {.cellSize = bundleCell, .cell = BuildTabsBundleRow});
    // Stands in the same column as the list and is hidden until the view has no bundles to show.
    view.bundlesNotAvailable = Paragraph(column, "notice", "bundles_not_available", Look::heading).Hidden();
    return view;
}

// The tabs and the views are siblings in the dialog's body, while the wallet hangs on the frame
// and so takes no room from the pages.
void BuildShop(Node& root) {
    auto& screen = root.Add<NewPurchaseScreen>();
    const Dialog dialog = ScreenDialog(screen, {.title = "shop", .width = 1800, .height = 960});
    screen.title = dialog.title;
    screen.close = dialog.close;
    screen.tabsList = Tabs(dialog.body, "tabs", BuildTab, 310);
    // A taller window gives its height to the pages, and keeps the tabs under the title.
    Node& views = Area(dialog.body, "views").Height(690).GrowWithWindow();
    screen.purchaseShopView = BuildShopView(views);
    screen.purchaseBundlesView = BuildBundlesView(views);
    // Looked up by name, so this builder needs nothing of the view but its ShopTabView base. If no
    // such template exists, the field stays unset and the shop is built without that page.
    if (const Template* daily = Template::Find("shop", "PurchaseDailyRewardsView"))
        screen.purchaseDailyrewardsView = daily->Instantiate<ShopTabView>(views);

    // Anchored to the frame's top corner, with its offset reaching inwards from the right edge.
    Node& wallet = Row(dialog.frame, "wallet", {.gap = 24}).Height(counterHeight).At(Anchor::topEnd, {-110, -100});
    screen.moneyIndicator = AddCounter<ScreenMoneyIndicator>(wallet, "money", 280);
    screen.gemIndicator = AddCounter<ScreenGemIndicator>(wallet, "gem", 240);
}

void BuildLegacyShop(Node& root) {
    auto& screen = root.Add<PurchaseScreen>();
    const Dialog dialog = ScreenDialog(screen, {.title = "shop", .width = 1700, .height = 960});
    // Hidden here; PurchaseScreen::Open shows it only during a sale.
    Node& banner = Row(dialog.body, "sale", {.padding = {30, 12}, .surface = Surface::night}).Hidden();
    screen.offerObject = banner;
    screen.messageText = Label(banner, "message", {}, Look::light);
    // Four cells of 340 to a line take 1360 of the dialog's 1700. The cell height is only a start,
    // since Open sets it anew through itemsGrid.
    const auto grid = RecycledList(
        dialog.body, "packs",
        {.cellSize = {340, PurchaseScreen::gridCellNormalHeight}, .cell = BuildPack<PurchaseItemRenderer>, .lines = 4});
    grid.Grow()->listType = ListCustomFeatures::ListKinds::ClickEvent;
    screen.recyclerVerticalScroll = grid;
    // The grid layout sits on the list's content node, not on the list itself, so it is fetched
    // from there.
    screen.itemsGrid = grid->content->node().Get<GridLayout>();
}

void BuildExchangePopup(Node& root) {
    auto& popup = root.Add<ExchangePopup>();
    const Dialog dialog = PopupDialog(popup, {.width = 1000});
    popup.titleText = dialog.title;
    // Uses the same cell builder as the exchange cells in the bundles view, here in a row and with
    // cells of 190 by 70.
    popup.list = RowList(dialog.body, "outcomes", {.cellSize = {190, 70}, .cell = BuildExchangeOutcome});
    const auto accept = PriceButton(dialog.body, "accept", "gem");
    popup.acceptButton = accept;
    // The button is built as one piece, so its label and icon are picked out of it for the popup
    // to fill.
    popup.acceptButtonText = LabelOf(&*accept);
    popup.acceptButtonImage = IconOf(&*accept);
}

// The popup writes counts through the first TextLocalization it finds under the box. The plain
// count that comes with the icon is therefore switched off, and a localizable label takes its
// place.
void BuildOfferPart(Node& parent, const std::string& name, Ref<Node>& part) {
    const Amount amount = IconAmount(parent, name, name, Look::heading);
    part = amount.box;
    amount.count->node().SetActive(false);
    Label(amount.box, "count", {}, Look::heading);
}

void BuildSpecialOffer(Node& root) {
    auto& popup = root.Add<SpecialOfferPurchasePopup>();
    const Dialog dialog = PopupDialog(popup, {.width = 1200});
    popup.title = dialog.title;
    popup.closeButton = dialog.close;
    Node& contents = Row(dialog.body, "contents", {.gap = 36});
    Icon(contents, "picture", "offer-harvest", 220);
    Node& parts = Column(contents, "parts", {.gap = 10});
    BuildOfferPart(parts, "gem", popup.gemOutcome);
    BuildOfferPart(parts, "money", popup.moneyOutcome);
    Node& items = Row(parts, "items", {.gap = 16});
    popup.randomItemOutcomeParent = items;
    // The node names are keys: the popup looks up a pack's outcome by product name among the
    // children of this row, so renaming one means its outcome is no longer found. The popup hides
    // them all when it is created and shows those the pack contains.
    for (const char* item : {"axe", "rope", "brick", "trowel", "box", "pin", "hammer", "wheat"}) {
        const Amount amount = IconAmount(items, item, item, Look::body);
        amount.count->node().SetActive(false);
        Label(amount.box, "count", {}, Look::body);
    }

    Node& time = Row(dialog.body, "time", {.gap = 10});
    Icon(time, "clock", "timer", 64);
    popup.remainingTimeText = Label(time, "remaining", {}, Look::heading);

    // Shared price part, which fills the popup's own price fields.
    BuildPopupPrice(Row(dialog.body, "deal", {.gap = 30}), popup);
}

void BuildStoreSheet(Node& root) {
    auto& popup = root.Add<StoreSheetPopup>();
    // Put in the last sorting layer, so that the sheet lies over the popup or screen from which a
    // purchase was begun.
    popup.sortingLayerOrder = BasePopup::SortingLayerOrder::last;
    // Without a close button, the sheet is left through one of the three buttons below.
    const Dialog dialog = PopupDialog(popup, {.title = "store_sheet_title", .width = 1100, .closeButton = false});
    PinTo(dialog.frame, Anchor::bottom, {0, 24});
    Node& product = Row(dialog.body, "product", {.gap = 30});
    popup.icon = Icon(product, "icon", {}, 150);
    Node& facts = Column(product, "facts", {.gap = 8});
    popup.titleText = Label(facts, "title", {}, Look::heading, Anchor::start);
    popup.priceText = Label(facts, "price", {}, Look::heading, Anchor::start);
    Paragraph(dialog.body, "notice", "store_sheet_notice", Look::small);
    Node& buttons = Row(dialog.body, "buttons", {.gap = 30});
    popup.buyButton = TextButton(buttons, "buy", "store_sheet_buy");
    popup.cancelButton = TextButton(buttons, "cancel", "store_sheet_cancel", Tone::red);
    popup.failButton = TextButton(buttons, "fail", "store_sheet_fail", Tone::turquoise);
}

// Kind, name and builder, in that order; the first two are what Template::Find is asked for, as
// BuildShop does for the daily rewards. Changing either string breaks the lookups that use it, and
// the compiler will not notice.
const Template templates[] = {
    {"screens", "new_purchase_Screen", BuildShop},
    {"screens", "purchase_Screen", BuildLegacyShop},
    {"popups", "exchange_Popup", BuildExchangePopup},
    {"popups", "specialOfferPurchase_Popup", BuildSpecialOffer},
    {"popups", "storeSheet_Popup", BuildStoreSheet},
    // A bundle's cell, which the season pass offers by itself.
    {"shop", "BundleCell", BuildTabsBundleRow},
    {"shop", "BareBundleCell", BuildBareBundleRow},
};

} // namespace
} // namespace marnavo
