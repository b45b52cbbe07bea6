#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/UiRect.h"
#include "hud/HudFixture.h"
#include "ui/popups/PopupManager.h"

namespace marnavo {
namespace {

struct LayerInputPlaytest : HudFixture {
    static Building& warehouse() { return BuildingAt(62, 46); }
    static Building& tradeCenter() { return BuildingAt(72, 46); }
    static Building& bakery() { return BuildingAt(64, 39); }

    struct Layer {
        const char* name;
        std::function<void(LayerInputPlaytest&)> open;
        // The node that must stay open.
        const char* root;
    };

    static std::vector<Layer> WithLists() {
        return {
            {"warehouse", [](auto& test) { test.Tap(warehouse()); }, "storage_Screen"},
            {"build menu", [](auto& test) { test.Tap("HUD/menu"); test.Tap("menu_Screen/foods"); }, "menu_Screen"},
            {"trade center", [](auto& test) { test.Tap(tradeCenter()); }, "tradecenter_Screen"},
            {"bakery", [](auto& test) { test.Tap(bakery()); }, "factoryqueued_Screen"},
            {"bakery's info", [](auto& test) { test.Tap(bakery()); test.Tap("ribbon/info"); }, "buildinginfo_Screen"},
            {"achievements", [](auto& test) { test.TapTile(54, 46); }, "achievement_Popup"},
        };
    }

    // The layer's first list, and whether it has more than it shows.
    std::pair<Ref<ScrollView>, bool> ListOf(const std::string& root) {
        const auto lists = WaitFor(root).GetAllInChildren<ScrollView>();
        for (const Ref<ScrollView>& list : lists) {
            const Rect view = RectOf(list->node()).worldRect();
            const Rect content = list->content->worldRect();
            if (content.height > view.height + 1 || content.width > view.width + 1)
                return {list, true};
        }
        return {lists.empty() ? nullptr : lists.front(), false};
    }

    void TurnWheelOver(const ScrollView& list, float notches) {
        Input::instance().Post(MouseMoved{RectOf(list.node()).worldRect().center()});
        Input::instance().Post(WheelTurned{{0, notches}});
        Play(0.5s);
    }
};

TEST_F(LayerInputPlaytest, TheWheelScrollsEveryListAndClosesNothing) {
    Start();
    World::current().FindByName("Customers")->SetActive(false);
    for (const Layer& layer : WithLists()) {
        SCOPED_TRACE(layer.name);
        layer.open(*this);
        Play(1.5s);
        const auto [list, overflows] = ListOf(layer.root);
        ASSERT_TRUE(list);
        const Vec2 before = list->content->anchorOffset();
        TurnWheelOver(*list, -3);
        EXPECT_TRUE(Shows(layer.root));
        if (overflows)
            EXPECT_NE(list->content->anchorOffset(), before);
        Back();
        Play(1s);
    }
}

} // namespace
} // namespace marnavo
