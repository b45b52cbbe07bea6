/*
 * Holds a finger on products and seeds and checks when the tooltip appears, what it says and what
 * makes it go. Points are looked up before the press, so that later moves can be given relative to
 * them.
 */
#include "hud/HudFixture.h"

namespace marnavo {
namespace {

using testing::HasSubstr;
using TooltipPlaytest = HudFixture;

const std::string recipe = "SingleFactoryResourceTooltip";

TEST_F(TooltipPlaytest, AProductTellsItsRecipeWhileTheFingerRests) {
    options().locale = "fa_IR";
    Start();
    Tap(Element("bakery"));
    const Vec2 fatir = PointOf("products/fatir");
    Press(fatir);
    Play(0.4s);
    Shot("tooltip-recipe");
    EXPECT_TRUE(Shows(recipe + "/ingredients/item_2"));
    Release();
    EXPECT_FALSE(Shows(recipe));

    Press(fatir);
    // The finger leaves before the tooltip is due, so the same 0.4 seconds that showed it above
    // now show nothing.
    MoveTo(fatir + Vec2{-60, 0});
    Play(0.4s);
    EXPECT_FALSE(Shows(recipe));
    Release();
}

TEST_F(TooltipPlaytest, ALockedSeedTellsItsLevelAndAnotherItsPriceUntilItIsLifted) {
    Start();
    Tap(Element("farm"));
    Press(PointOf("products/beetroot"));
    Play(0.2s);
    Shot("tooltip-locked");
    EXPECT_EQ(TextOf(recipe), "Unlocks at level 21");
    Release();
    EXPECT_FALSE(Shows(recipe));

    const Vec2 soy = PointOf("products/soy");
    Press(soy);
    Play(0.3s);
    Shot("tooltip-seed");
    EXPECT_THAT(TextOf(recipe), HasSubstr("Soy"));
    // Here the tooltip is already up, and moving away must hide it before the finger lifts.
    MoveTo(soy + Vec2{0, 80});
    EXPECT_FALSE(Shows(recipe));
    Release();
}

} // namespace
} // namespace marnavo
