/*
 * Builds the node trees of the queued and the single factory screen and hands their parts to the
 * members that the screen classes work with. Both share the tray and the product cell; the queued
 * screen adds a storage panel and a production panel above it. Cell builders are passed to the
 * lists as functions, chosen by renderer type. Many parts start hidden, because the renderers and
 * ProducerProgressbar decide later what shows.
 */
#include "hud/factory/FactoryQueuedScreen.h"
#include "hud/factory/ProducerProgressbar.h"
#include "ui/buttons/StateButton.h"
#include "ui/panels/BuildingHeader.h"
#include "ui/panels/CustomSlider.h"
#include "ui/renderers/factory/FactoryProductRenderers.h"
#include "ui/renderers/factory/FactorySlotRenderers.h"
#include "ui/skin/Skin.h"
#include "ui/tooltips/TooltipTriggers.h"

namespace marnavo {
namespace {

using namespace skin;

constexpr Flow sidePanel{.gap = 12, .padding = {36, 30}, .surface = Surface::parchment};

// The two screens differ in renderer and tooltip but share this look. The renderer must have both
// `icon` and `lock` as members.
template <class Renderer, class TooltipTrigger>
void BuildProductCell(Node& cell) {
    auto& renderer = cell.Add<Renderer>();
    cell.Add<TooltipTrigger>();
    Back(cell, Surface::card);
    renderer.icon = Icon(cell, "icon").Fill(12, 12);
    renderer.lock = Icon(cell, "lock", "icon-lock", 54).At(Anchor::bottomEnd, {-4, 4}).Hidden();
}

// Both images start hidden, so a new cell is a bare slot. Storage and queue use the same builder
// with different renderers.
template <class Renderer>
void BuildSlotCell(Node& cell) {
    auto& renderer = cell.Add<Renderer>();
    Back(cell, "skin-slot");
    renderer.productImage = Icon(cell, "product", {}, 100).Hidden();
    renderer.increaseImage = Icon(cell, "increase", "plus", 64).Hidden();
}

template <class Renderer>
Widget<ListUI> Slots(Node& parent, std::string name) {
    return ColumnList(parent, std::move(name),
                      {.cellSize = {124, 124}, .cell = BuildSlotCell<Renderer>, .lines = 3, .gap = 10});
}

// The panel at the foot of the window from which products are dragged, under the factory's name.
Node& BuildTray(BaseFactoryScreen& screen, std::string_view hint, Ref<TextLocalization>* hintText = nullptr) {
    // This mode also brings the factory to the middle of the view, where a product can be dragged
    // to it.
    screen.overlayMode = BaseScreen::OverlayMode::gradient;
    Node& tray = Column(ScreenContent(screen), "tray", {.gap = 4, .padding = {32, 22}, .surface = Surface::parchment})
                     .At(Anchor::bottom, {0, 14});
    // The ribbon is placed by its anchor and not by the column, so this empty row of the same
    // width keeps room for it above the hint.
    Row(tray, "underRibbon").Size(560, 22);
    const Widget<TextLocalization> hintLabel = Label(tray, "hint", hint, Look::small);
    // Only the single screen passes a target, since its Set changes the text for each owner. The
    // queued screen keeps the hint it is built with.
    if (hintText)
        *hintText = hintLabel;

    auto& header = tray.Add<BuildingHeader>();
    const Widget<TextLocalization> ribbon = Ribbon(tray, "ribbon", {}, 560).At(Anchor::top, {0, 74});
    // The ribbon is built without text; the header holds it as its title.
    header.titleText = ribbon;
    header.infoButton =
        RoundButton(ribbon, "info", "skin-glyph-info").Size(touchSize, touchSize).At(Anchor::end, {44, 12});
    screen.header = header;
    AddLinkButtons(screen, tray);
    return tray;
}

void BuildFinishButton(ProducerProgressbar& bar, Node& parent) {
    const Widget<Button> finish = PriceButton(parent, "finish", "gem", "skip_free").Size(260, touchSize);
    // The number and the gem are kept apart so that SwitchFree can hide the gem and put words in
    // place of the price.
    bar.gemText = LabelOf(&*finish);
    bar.gemImage = IconOf(&*finish)->node();

    // Hung on the whole producer row rather than on `parent`, so it spans the row's 460 units and
    // takes no room in the column of the button.
    Node& hint = Row(bar.node(), "hint", {.padding = {24, 8}, .surface = Surface::night})
                     .Size(460, 72)
                     .At(Anchor::top, {0, 76})
                     .Hidden();
    Label(hint, "label", "finish_tap_again", Look::lightSmall).Grow();
    // Added to the button's own node. It carries the state between the first tap, which asks for
    // confirmation, and the second, which pays; the hint is its message.
    bar.finishButton = finish.node().Add<StateButton>();
    bar.finishButton->statButton = finish;
    bar.finishButton->messageObject = hint;
}

// Both hang beside the panel, on the side of the factory.
void BuildVideoButtons(ProducerProgressbar& bar) {
    // Both buttons get the same spot, so no more than one may be visible at a time.
    // ShowVideoAdsButtons keeps to that.
    const auto videoButton = [&bar](std::string name, Tone tone) {
        return PriceButton(bar.node(), std::move(name), "icon-video", {}, tone)
            .Size(280, touchSize)
            .At(Anchor::topStart, {-330, 0})
            .Hidden();
    };
    bar.adsButtonReady = videoButton("video", Tone::gold);
    bar.adsReadyText = LabelOf(bar.adsButtonReady);
    bar.adsButtonNotReady = videoButton("videoLater", Tone::lapis);
    // This button shows the time left to wait, so its label is switched off and a number takes its
    // place.
    LabelOf(bar.adsButtonNotReady)->node().SetActive(false);
    bar.adsTimer = Number(bar.adsButtonNotReady->node(), "wait", Look::lightSmall);
}

ProducerProgressbar& BuildProducer(Node& parent) {
    // The width is the sum of what stands inside: 160 for the spot, 16 for the gap and 284 for the
    // state column. A change to one of them needs a change to the others.
    Node& row = Row(parent, "producer", {.gap = 16}).Size(460, 176);
    auto& bar = row.Add<ProducerProgressbar>();
    const Slot spot = ItemSlot(row, "spot", 160);
    // The spot shows what is being made, not an amount.
    spot.count->node().SetActive(false);
    bar.productImage = spot.icon;

    Node& state = Column(row, "state", {.gap = 10}).Width(284);
    const Widget<CustomSlider> time = LabelledBar(state, "time", Tone::turquoise).Size(284, 54);
    time->format = CustomSlider::labelFormat::Time;
    time->reverseMode = true;
    bar.slider = time;
    bar.idleMessage = Paragraph(state, "idle", "factory_idle", Look::small).Hidden();
    // Built without text, as Init writes the factory's name into it each time it is needed.
    bar.storageFullMessage = Paragraph(state, "full", {}, Look::small).Hidden();
    bar.storageFullMessage->text().SetColor(color::bad);
    BuildFinishButton(bar, state);
    BuildVideoButtons(bar);
    return bar;
}

void BuildQueuedScreen(Node& root) {
    auto& screen = root.Add<FactoryQueuedScreen>();
    // Holds the two side panels but not the tray. Open scales this node, so the panels pop while
    // the tray keeps its size.
    screen.container = Area(ScreenContent(screen), "container").Fill();

    Node& shelf = Column(*screen.container, "shelf", sidePanel).At(Anchor::start, {130, 80});
    Label(shelf, "title", "factory_storage_title", Look::heading);
    screen.storageListUI = Slots<FactorySlotStorageItemRenderer>(shelf, "storage");

    Node& line = Column(*screen.container, "line", sidePanel).At(Anchor::end, {-100, 80});
    screen.producerUI = BuildProducer(line);
    Label(line, "title", "factory_queue_title", Look::heading);
    screen.productlineListUI = Slots<FactorySlotItemRenderer>(line, "queue");

    const ListShape products{.cellSize = {136, 136},
                             .cell = BuildProductCell<FactoryAvailabledQueueItemRenderer, ProductItemTooltipTrigger>};
    // Seven cells of 136 take 952 of the 1000 units before any gaps, and eight would need 1088, so
    // a longer list has to scroll.
    screen.productListUI = HorizontalList(BuildTray(screen, "factory_drag_hint"), "products", products).Width(1000);
}

// A press picks a product up at once, so this list cannot scroll and shows them all.
void BuildSingleScreen(Node& root) {
    auto& screen = root.Add<FactorySingleScreen>();
    const ListShape products{.cellSize = {136, 136},
                             .cell = BuildProductCell<FactoryAvailabledSingleItemRenderer, SingleFactoryTooltipTrigger>,
                             .gap = 10};
    // Passing the address of `hintText` lets the tray store its label there for
    // FactorySingleScreen::Set.
    screen.productListUI = RowList(BuildTray(screen, "factory_sweep_hint", &screen.hintText), "products", products);
}

// Objects at namespace scope, so they are constructed during static initialization. Each ties a
// group and a name to the function that builds the tree.
const Template queuedScreen("screens", "factoryqueued_Screen", BuildQueuedScreen);
const Template singleScreen("screens", "factorysingle_Screen", BuildSingleScreen);

} // namespace
} // namespace marnavo
