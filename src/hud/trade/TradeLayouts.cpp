/*
 * Builds the node trees of the storage screen, the trade center screen and the sell popup, and
 * hands their widgets to the components that use them. Each of these builders adds its component
 * to the root first and then fills the component's references as the widgets are made. The two
 * cell builders go to RecycledList instead and prepare a renderer's widgets, without any data of a
 * row.
 */
#include "hud/trade/StorageScreen.h"
#include "hud/trade/SystemSellPopup.h"
#include "hud/trade/TradeCenterScreen.h"
#include "progress/seasonpass/SPGoldenTicketPrefab.h"
#include "ui/buttons/RepeatButton.h"
#include "ui/effects/ParticleActivator.h"
#include "ui/lists/RecyclerVerticalScroll.h"
#include "ui/renderers/ItemRenderers.h"
#include "ui/renderers/TradeCenterItemRenderer.h"
#include "ui/skin/Skin.h"

namespace marnavo {
namespace {

using namespace skin;

void BuildStockCell(Node& cell) {
    auto& renderer = cell.Add<StorageItemRenderer>();
    // This cell has no button, so it catches touches itself and its list works with ClickEvent.
    // The offer cells contain a button, and their list uses ButtonEvent.
    CatchTouches(cell);
    const Slot slot = ItemSlot(MakeColumn(cell), "slot", 168);
    renderer.icon = slot.icon;
    renderer.countText = slot.count;
}

void BuildStorage(Node& root) {
    auto& screen = root.Add<StorageScreen>();
    const Dialog dialog = ScreenDialog(screen, {.title = "storage", .width = 1480, .height = 900});
    const auto list = RecycledList(dialog.body, "goods", {.cellSize = {168, 168}, .cell = BuildStockCell, .lines = 7});
    list.Grow()->listType = ListCustomFeatures::ListKinds::ClickEvent;
    screen.recyclerViewVertical = list;
    // Placed inside the list, where the goods would otherwise be.
    screen.storageEmptyText = Paragraph(list, "empty", "storage_empty", Look::heading).Fill(80, 40);

    Node& footer = Row(dialog.body, "footer");
    Icon(footer, "icon", "storage", 104);
    Node& capacity = RatioRow(footer, "capacity");
    screen.usedCapacityText = Number(capacity, "used");
    Number(capacity, "divider")->SetText("/");
    screen.maxCapacityText = Number(capacity, "max");
    screen.seasonPassPerkPrefab = Icon(footer, "goldenTicket", "seasonPassBundle").node().Add<SPGoldenTicketPrefab>();
    screen.seasonPassPerkPrefab->perkName = "storagePerk";
    Label(footer, "hint", "storage_sell_hint", Look::small).Grow();
    screen.upgradeButton = PriceButton(footer, "upgrade", "icon-upgrade", "storage_upgrade_button");
    screen.particleActivator = Celebration(dialog.frame);
    // Otherwise the celebration would start each time its node is enabled, not just when it is
    // asked for.
    screen.particleActivator->playOnEnable = false;
}

void BuildSystemSell(Node& root) {
    auto& popup = root.Add<SystemSellPopup>();
    const Dialog dialog = PopupDialog(popup, {.title = "system_sell_title"});
    popup.messageText = Paragraph(dialog.body, "message");

    Node& amount = Row(dialog.body, "amount", {.gap = 36});
    // Ties a round button to one of the popup's step methods. The lambda is used only within this
    // builder, while the subscription keeps the popup's address. Steps past either end do no harm
    // to the count, since SetCount clamps it.
    const auto stepper = [&](const char* name, const char* glyph, void (SystemSellPopup::*step)()) {
        RoundButton(amount, name, glyph).node().Add<RepeatButton>().OnClick.Add(&popup, step);
    };
    // Minus, slot and plus are created in the order in which they stand in the row.
    stepper("minus", "skin-glyph-minus", &SystemSellPopup::Decrease);
    const Slot slot = ItemSlot(amount, "product", 200);
    popup.productImage = slot.icon;
    popup.countText = slot.count;
    stepper("plus", "skin-glyph-plus", &SystemSellPopup::Increase);

    Node& deal = Row(dialog.body, "deal", {.gap = 48});
    popup.priceText = IconAmount(deal, "price", "money", Look::lightLarge).count;
    // The field comes from the base popup; SystemSellPopup overrides AcceptButton_clicked to carry
    // out the sale.
    popup.acceptButton = TextButton(deal, "accept", "system_sell_button");
}

void BuildOffer(Node& cell) {
    auto& renderer = cell.Add<TradeCenterItemRenderer>();
    MakeColumn(cell, {.gap = 2, .padding = {18, 12}, .surface = Surface::card});
    // The whole cell is the button. Its index is read at the moment of the click, because a
    // recycled cell stands for different rows over time and an index captured here would go stale.
    MakeButton(cell).Clicked.Add(&cell, [&cell] {
        const auto handler = cell.Get<RecyclerEventHandler>();
        handler->ClickEventSender({.selectedIndex = handler->index});
    });

    Node& seller = Row(cell, "seller", {.gap = 8});
    renderer.user = Icon(seller, "user", "population", 44);
    renderer.titleTextLoc = Label(seller, "name", {}, Look::small);
    Node& goods = Row(cell, "goods", {.gap = 8});
    renderer.productIcon = Icon(goods, "icon", {}, 88);
    renderer.count = Number(goods, "count");
    renderer.productName = Label(cell, "product", {}, Look::small).Size(270, 34);
    Node& price = Row(cell, "buy", {.gap = 8, .padding = {20, 10}}).Size(240, 84);
    Back(price, "skin-button-green");
    // What the renderer gets as its button is the green price row, a plain node; the clicks are
    // taken by the cell.
    renderer.button = price;
    renderer.costText = Label(price, "label", {}, Look::light);
    renderer.costIcon = Icon(price, "icon", {}, 56);

    // A second face for the cell, with the hint at more offers. The renderer receives the whole
    // column, so the icon and the text can be handled as one node.
    Node& stall = Column(cell, "stall", {.gap = 8});
    Icon(stall, "icon", "icon-upgrade", 96);
    Paragraph(stall, "text", "tradeCenter_more_offers", Look::small);
    renderer.unavilabledTextLoc = stall;
}

void BuildTradeCenter(Node& root) {
    auto& screen = root.Add<TradeCenterScreen>();
    const Dialog dialog = ScreenDialog(screen, {.title = "tradeCenter", .width = 1500, .height = 950});
    const auto list = RecycledList(dialog.body, "offers", {.cellSize = {310, 280}, .cell = BuildOffer, .lines = 4});
    list.Grow()->listType = ListCustomFeatures::ListKinds::ButtonEvent;
    screen.recyclerVerticalScroll = list;
    // A child of the list but not of its content, which is what ShowOffers switches off, so this
    // text can show while the offers are hidden.
    screen.closeMessageText = Paragraph(list, "away", "tradeCenter_dealer_away", Look::heading).Fill(120, 40);

    Node& footer = Row(dialog.body, "footer");
    Icon(footer, "clock", "timer", 80);
    screen.messageText = Label(footer, "time", {}, Look::body, Anchor::start).Grow();
    screen.gemUsageMessageText = Label(footer, "skipMessage", {}, Look::body, Anchor::end).Grow(0.7f);
    screen.finishButton = PriceButton(footer, "finish", "gem");
    // The label lies inside the finish button, so the price written by the time handler appears on
    // the button itself.
    screen.gemCountText = LabelOf(screen.finishButton);
}

// Pairs each group and name with the function that builds it. The cell builders are absent, since
// their lists take them directly.
const Template templates[] = {
    {"screens", "storage_Screen", BuildStorage},
    {"screens", "tradecenter_Screen", BuildTradeCenter},
    {"popups", "systemSell_Popup", BuildSystemSell},
};

} // namespace
} // namespace marnavo
