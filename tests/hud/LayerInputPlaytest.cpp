/*
 * Opens the HUD's screens and popups by tapping as a player would, then checks what the mouse
 * wheel, the back key and a quick second tap do to them. The wheel test takes the layers of
 * WithLists one after another through ListOf, TurnWheelOver and CloseEverything; the back key test
 * does the same with its own table of cases. Both loops stay in one running game, so a round has
 * to end with nothing open, or the next round's first tap would meet a leftover layer.
 */
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/UiRect.h"
#include "hud/HudFixture.h"
#include "ui/popups/PopupManager.h"

namespace marnavo {
namespace {

struct LayerInputPlaytest : HudFixture {
    static Building& warehouse() { return Element<Building>("storage"); }
    static Building& tradeCenter() { return Element<Building>("tradeCenter"); }
    static Building& bakery() { return Element<Building>("bakery"); }
    static Building& townHall() { return Element<Building>("townHall"); }

    // The table is static and built without a test at hand, so open gets the running test as its
    // argument.
    struct Layer {
        const char* name;
        std::function<void(LayerInputPlaytest&)> open;
        // The node that must stay open.
        const char* root;
    };

    static std::vector<Layer> WithLists() {
        return {
            {"warehouse", [](auto& test) { test.Tap(warehouse()); }, "storage_Screen"},
            {"menu",
             [](auto& test) {
                 test.Tap("HUD/menu");
                 test.Tap("menu_Screen/foods");
             },
             "menu_Screen"},
            {"trade", [](auto& test) { test.Tap(tradeCenter()); }, "tradecenter_Screen"},
            {"bakery", [](auto& test) { test.Tap(bakery()); }, "factoryqueued_Screen"},
            {"info",
             [](auto& test) {
                 // Two taps leave two layers open, the panel and its info page, so closing this
                 // one takes more than one back key.
                 test.Tap(bakery());
                 test.Tap("ribbon/info");
             },
             "buildinginfo_Screen"},
            {"achievements", [](auto& test) { test.Tap(townHall()); }, "achievement_Popup"},
        };
    }

    // The layer's first list, and whether it has more than it shows.
    std::pair<Ref<ScrollView>, bool> ListOf(const std::string& root) {
        const auto lists = WaitFor(root).GetAllInChildren<ScrollView>();
        // A list that overflows is preferred to an earlier one that fits, since only there can the
        // wheel be seen to move something. Up to one unit of excess still counts as fitting:
        // content of 400.5 in a view of 400 does not overflow, 402 does. Width counts as well as
        // height, so a sideways list qualifies.
        for (const Ref<ScrollView>& list : lists) {
            const Rect view = RectOf(list->node()).worldRect();
            const Rect content = list->content->worldRect();
            if (content.height > view.height + 1 || content.width > view.width + 1)
                return {list, true};
        }
        return {lists.empty() ? nullptr : lists.front(), false};
    }

    // As a player would, one key at a time.
    void CloseEverything() {
        // Popups are kept apart from the shown screen, so both have to be gone. The second of play
        // lets one key take effect before the state is read again.
        while (shownScreen() != ScreenType::none || !PopupManager::instance()->openPopups().empty()) {
            Back();
            Play(1s);
        }
    }

    // The wheel event carries only its notches. Where it lands depends on the mouse move posted
    // just before it, so the two must stay in this order.
    void TurnWheelOver(const ScrollView& list, float notches) {
        Input::instance().Post(MouseMoved{RectOf(list.node()).worldRect().center()});
        Input::instance().Post(WheelTurned{{0, notches}});
        Play(0.5s);
    }
};

struct ListPlaytest : InEachLanguage<LayerInputPlaytest> {};

TEST_P(ListPlaytest, TheWheelScrollsEveryListAndClosesNothing) {
    Start();
    World::current().FindByName("Customers")->SetActive(false);
    for (const Layer& layer : WithLists()) {
        SCOPED_TRACE(layer.name);
        layer.open(*this);
        // The opening has to come to rest before the offset is read, or its own movement could
        // pass for scrolling.
        Play(1.5s);
        const auto [list, overflows] = ListOf(layer.root);
        // ListOf gives null for a layer without a list, and the lines below dereference it.
        ASSERT_TRUE(list);
        const Vec2 before = list->content->anchorOffset();
        TurnWheelOver(*list, -3);
        Shot(std::string("list-") + layer.name);
        EXPECT_TRUE(Shows(layer.root));
        if (overflows)
            EXPECT_NE(list->content->anchorOffset(), before);
        CloseEverything();
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, ListPlaytest, Languages());

// Each case opens some layers and names the one that the back key must leave on top, or none.
TEST_F(LayerInputPlaytest, TheBackKeyClosesExactlyOneLayer) {
    Start();
    World::current().FindByName("Customers")->SetActive(false);
    const struct {
        const char* name;
        std::function<void(LayerInputPlaytest&)> open;
        const char* closed;
        const char* left;
    } cases[] = {
        {"a screen", [](auto& test) { test.Tap(warehouse()); }, "storage_Screen", nullptr},
        {"a popup over a screen",
         [](auto& test) {
             test.Tap(warehouse());
             test.Tap("storage_Screen/wheat");
         },
         "systemSell_Popup", "storage_Screen"},
        {"a question over a screen",
         [](auto& test) {
             test.Tap(warehouse());
             test.Tap("storage_Screen/upgrade");
         },
         "confirmRequirements_Popup", "storage_Screen"},
        {"the info page of a panel",
         [](auto& test) {
             test.Tap(bakery());
             test.Tap("ribbon/info");
         },
         "buildinginfo_Screen", "factoryqueued_Screen"},
        {"a popup alone", [](auto& test) { test.Tap(townHall()); }, "achievement_Popup", nullptr},
    };
    for (const auto& layers : cases) {
        SCOPED_TRACE(layers.name);
        layers.open(*this);
        // Without this wait the key could come before the layer is there, and the check that it is
        // gone would pass with nothing closed.
        WaitFor(layers.closed);
        Back();
        Play(1.5s);
        EXPECT_FALSE(Shows(layers.closed));
        // A key that closes a layer must not also go on to ask whether to leave the game.
        EXPECT_FALSE(Shows("ExitConfirm_Popup"));
        if (layers.left)
            EXPECT_TRUE(Shows(layers.left));
        else
            EXPECT_EQ(shownScreen(), ScreenType::none);
        // The cases that leave a screen behind need this before the next one starts.
        CloseEverything();
    }
}

// A panel closed with the back key lets go of its building, whose ready balloon shows again.
TEST_F(LayerInputPlaytest, TheBackKeyDeselectsTheBuildingOfThePanel) {
    Start();
    World::current().FindByName("Customers")->SetActive(false);
    Tap(bakery());
    WaitFor("factoryqueued_Screen");
    // Proves that the tap selected the bakery; otherwise the wait below would be met at once and
    // show nothing.
    ASSERT_TRUE(bakery().selected());
    Back();
    WaitUntil("the bakery to be let go", [&] { return !bakery().selected(); });
    EXPECT_EQ(shownScreen(), ScreenType::none);
    Tap(bakery());
    EXPECT_EQ(shownScreen(), ScreenType::factoryqueued) << "the next tap opens it at once";
}

TEST_F(LayerInputPlaytest, ADoubleTapOnTheBuildButtonLeavesTheMenuOpen) {
    Start();
    // The point is looked up once, before the menu opens, so the second tap hits the same spot
    // whatever lies there by then.
    const Vec2 build = PointOf("HUD/menu");
    Tap(build);
    Tap(build);
    Play(1s);
    EXPECT_EQ(shownScreen(), ScreenType::menu);
}

} // namespace
} // namespace marnavo
