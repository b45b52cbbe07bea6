#include "ui/social/harbor/ShipCells.h"

#include "ui/panels/CustomSlider.h"
#include "ui/skin/Skin.h"
#include "ui/social/harbor/ShipLoadItemRenderer.h"
#include "ui/social/harbor/ShipScreen.h"
#include "ui/toasts/KeepClearOfToasts.h"
#include "ui/tutor/ButtonListeners.h"

namespace marnavo {

using namespace skin;

// The good and its count per slot, the filled slots, the stock, and the button with its arrow.
void BuildShipLine(Node& cell, ShipLoadItemRenderer& line) {
    MakeRow(cell, {.gap = 18, .padding = {20, 10}, .surface = Surface::card});
    Node& good = Area(cell, "good").Size(120, 120);
    line.productImage = Icon(good, "product", {}, 110).At(Anchor::center);
    line.needsText = Label(good, "needs", {}, Look::light).Size(110, 44).At(Anchor::bottomEnd, {6, -4});

    Node& middle = Column(cell, "middle", {.gap = 8}).Grow();
    const auto bar = LabelledBar(middle, "slots", Tone::turquoise).Height(50);
    bar->format = CustomSlider::labelFormat::Ratio;
    line.availableSlider = bar;
    Node& stock = Row(middle, "stock", {.gap = 10, .align = Anchor::start});
    Icon(stock, "box", "storage", 50);
    line.storageText = Label(stock, "count", {}, Look::body, Anchor::start).Width(200);

    // A full line's word stands under its box, not over it.
    Node& end = Column(cell, "end", {.gap = 0}).Size(200, 130);
    const auto load = IconButton(end, "load", "harbor-deliverable-arrow", 96);
    line.loadButton = load;
    line.deliverButtonImage = load.node().Get<Image>();
    line.trainingListener = load.node().Add<ButtonTrainingListener>();
    line.fullText = Label(end, "full", "harbor_full", Look::heading).Height(34).Hidden();
}

void BuildCargo(Node& cell) {
    auto& item = cell.Add<ShipListResourceItemRenderer>();
    MakeColumn(cell, {.gap = 2, .padding = {8, 10}, .surface = Surface::card});
    item.productIcon = Icon(cell, "icon", {}, 100);
    item.productCount = Label(cell, "count", {}, Look::body);
}

Node& BuildShipMain(Node& body, ShipScreen& screen, float width, void (*line)(Node&), std::string_view comingKey) {
    Node& main = Area(body, "main").Width(width).Grow();
    Node& loading = Column(main, "loading", {.gap = 10}).Fill();
    screen.loadingObjs = loading;
    screen.linesListUI =
        VerticalList(loading, "lines", {.cellSize = {width - 40, 150}, .cell = line, .gap = 10}).Grow();

    // What the coming ship will ask for is all that this page says, so a toast stands clear of it.
    Node& coming = Column(main, "coming", {.gap = 24}).Fill();
    screen.productsLabel = Paragraph(coming, "label", comingKey).node();
    screen.productsLabel->Add<KeepClearOfToasts>();
    screen.productList = RowList(coming, "products", {.cellSize = {170, 170}, .cell = BuildCargo, .gap = 16});
    screen.productList->node().Add<KeepClearOfToasts>();
    return main;
}

} // namespace marnavo
