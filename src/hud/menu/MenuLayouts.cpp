/*
 * Builds the node tree of the build menu and ties its widgets to the fields of the screen, its two
 * pages and their cell renderers. BuildMenu is the root: it makes the dialog, puts both pages into
 * the dialog's body and sets the money and gem counters outside it. BuildTab and BuildCard are
 * handed to the lists as the recipes for their cells.
 */
#include "engine/widgets/SkeletonImage.h"
#include "engine/widgets/layout/SizeHints.h"
#include "hud/indicators/CounterLayout.h"
#include "hud/indicators/ScreenIndicators.h"
#include "hud/menu/MenuMainView.h"
#include "hud/menu/MenuScreen.h"
#include "hud/menu/MenuSubView.h"
#include "ui/localization/Localization.h"
#include "ui/renderers/menu/MenuBuildingItemRenderer.h"
#include "ui/renderers/menu/SubBuildingScreenTabItemRenderer.h"
#include "ui/skin/Skin.h"
#include "ui/tutor/ButtonListeners.h"
#include "ui/tutor/CellListeners.h"

namespace marnavo {
namespace {

using namespace skin;

CategoryBadge CornerBadge(Node& parent, float size) {
    const Widget<Image> disc = Icon(parent, "badge", "ellipse", size).At(Anchor::topEnd, {12, 12});
    return {disc, Number(disc, "count", Look::lightSmall).Fill(10, 6)};
}

Widget<Button> CategoryCard(Node& row, std::string name, const std::string& sprite, std::string_view key) {
    Node& card =
        Column(row, std::move(name), {.gap = 30, .padding = {18, 30}, .surface = Surface::card}).Height(420).Grow();
    card.Get<SizeHints>()->SetFlexible(1, 0);
    Icon(card, "icon", sprite, 210);
    Label(card, "title", key, Look::heading);
    return {card, MakeButton(card)};
}

MenuMainView& BuildMainView(Node& parent) {
    // The order matters: a category's position becomes its number, which has to match its group in
    // MenuData and its value in MenuScreen::ViewTypes, from 0 for residentials to 4 for
    // decorations.
    constexpr std::pair<const char*, const char*> categories[] = {{"residentials", "menu-houses"},
                                                                  {"agriculturals", "menu-farming"},
                                                                  {"foods", "menu-food"},
                                                                  {"industrials", "menu-industry"},
                                                                  {"decorations", "menu-decorations"}};
    Node& row = Row(parent, "MenuMainView", {.gap = 24}).Grow();
    auto& view = row.Add<MenuMainView>();
    for (const auto& [name, sprite] : categories) {
        // The size of the vector before the push is the number of the card being built: the third
        // card, foods, gets "cate_2" and "point_menu_button_2". The push must therefore stay last
        // in the loop.
        const auto card = CategoryCard(row, name, sprite, "cate_" + std::to_string(view.categories.size()));
        card.node().Add<ButtonTrainingListener>().key = {"point_menu_button_" + std::to_string(view.categories.size())};
        view.categories.push_back({card, CornerBadge(card, 76)});
    }
    // Kept out of the categories, so it takes no number and has no badge.
    view.shop = CategoryCard(row, "shop", "new-gem-big", "shop");
    return view;
}

void BuildTab(Node& cell) {
    auto& tab = cell.Add<SubBuildingScreenTabItemRenderer>();
    tab.background = Back(cell, "9slice-tab-top-normal");
    // The sprite differs from tab to tab, so the cell is built without one.
    tab.tabImage = Icon(cell, "icon", {}, 72).At(Anchor::bottom, {0, 4});
    tab.numAvailablesBadge = CornerBadge(cell, 56);
}

void BuildCard(Node& cell) {
    auto& card = cell.Add<MenuBuildingItemRenderer>();
    cell.Add<MenuBuildingTrainingListener>();
    card.availableColor = color::ink;
    card.unavailableColor = color::softInk;
    card.errorColor = color::bad;
    card.backgroundImage = Back(cell, Surface::card);
    card.titleTextLocalization = Label(cell, "title", {}, Look::heading).Size(280, 62).At(Anchor::top, {0, -14});

    Node& stand = Area(cell, "stand").Size(260, 216).At(Anchor::top, {0, -80});
    card.icon = Area(stand, "icon").Fill()->Add<SkeletonImage>();

    Node& facts = Row(cell, "facts", {.gap = 6}).Size(264, 52).At(Anchor::bottom, {0, 104});
    card.peopleImage = Icon(facts, "peopleIcon", "population", 50);
    card.peopleText = Number(facts, "people", Look::body);
    Spacer(facts);
    card.availablesText = Number(facts, "count", Look::body);

    Node& price = Row(cell, "price", {.gap = 10, .surface = Surface::well}).Size(272, 76).At(Anchor::bottom, {0, 24});
    // The row's own surface serves as the background of the price, so no separate image node is
    // needed.
    card.reqBackgroundImage = price.Get<Image>();
    card.reqImage = Icon(price, "icon", {}, 58);
    card.reqTextLocalization = Label(price, "amount", {}, Look::body);
    // It lies over the price: 84 high from 20 up, against 76 high from 24 up. A card has room for
    // one of the two at a time.
    card.unavailableText = Label(cell, "reason", {}, Look::small).Size(280, 84).At(Anchor::bottom, {0, 20});
}

MenuSubView& BuildSubView(Node& parent) {
    // Starts hidden because the categories come first; from then on MenuScreen::SwitchTo keeps
    // exactly one of the two pages active.
    Node& column = Column(parent, "MenuSubView", {.gap = 0}).Grow().Hidden();
    auto& view = column.Add<MenuSubView>();
    view.tabsList = Tabs(column, "tabs", BuildTab, 190);
    view.buildingsList = HorizontalList(column, "buildings", {.cellSize = {316, 460}, .cell = BuildCard});
    return view;
}

void BuildMenu(Node& root) {
    auto& screen = root.Add<MenuScreen>();
    // Its ribbon stays under the HUD's panels, which stand dimmed above it.
    const Dialog dialog = ScreenDialog(screen, {.title = "construction_menu_title", .width = 1800, .height = 750});
    PinTo(dialog.frame, Anchor::bottom, {0, 24});
    screen.title = dialog.title;
    // Back points to where the text starts, so the arrow is mirrored for right-to-left languages.
    // The direction is read once, when the menu is built.
    screen.back = RoundButton(dialog.frame, "back", Localization::isRTL() ? "skin-glyph-right" : "skin-glyph-left")
                      .At(Anchor::topStart, {-22, 22});
    screen.menuMainView = BuildMainView(dialog.body);
    screen.menuSubView = BuildSubView(dialog.body);

    // Over the HUD's coins and gems, which hide meanwhile, rather than in a second row over its other panels.
    Node& wallet = CountersRow(root, "wallet");
    // MenuScreen starts both counters in Set and stops them in Closed.
    screen.moneyIndicator = AddCounter<ScreenMoneyIndicator>(wallet, "money", moneyCounterWidth);
    screen.gemIndicator = AddCounter<ScreenGemIndicator>(wallet, "gem", gemCounterWidth);
}

// A static object, so the builder is tied to the name "menu_Screen" without a call from other
// code.
const Template menu("screens", "menu_Screen", BuildMenu);

} // namespace

} // namespace marnavo
