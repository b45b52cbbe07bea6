/*
 * Plays the level-up from the harvest that causes it to the rewards flying to their counters, and
 * checks the popup that previews the next level. The tests start one point short of the level, so
 * that a single harvested wheat is enough. Rewards are paid when the button is confirmed, not when
 * the popup opens, and only for a level really gained.
 */
#include "progress/levelup/LevelPopups.h"
#include "model/Requirements.h"
#include "progress/ProgressFixture.h"
#include "ui/GUIUtils.h"
#include "ui/lists/ListUI.h"
#include "ui/popups/PopupManager.h"
#include "ui/renderers/BaseItemRenderer.h"

namespace marnavo {
namespace {

using testing::HasSubstr;

class LevelPopupsTest : public ProgressFixture {
protected:
    void StartJustBelowTheNextLevel() {
        // Leaves exactly one point to go, which the preview popup below shows as 2,299 of 2,300.
        StartWith([](sandbox::City& city) { city.data().xp = city.Attribute("player", "maxXp").AsInt() - 1; });
    }
};

TEST_F(LevelPopupsTest, AHarvestBringsTheLevelAndTheSandboxGivesTheSameRewards) {
    options().locale = "fa_IR";
    StartJustBelowTheNextLevel();
    const int gems = player().pearl();
    GrowOneWheat();

    WaitFor("levelup_Popup/rewards");
    Play(2s);
    Shot("levelup");
    EXPECT_EQ(player().pearl(), gems) << "the rewards wait for the button";
    // The position is taken once, so that the second tap lands on the same spot even if the button
    // is already on its way out. It must not pay the rewards again.
    const Vec2 ok = PointOf("levelup_Popup/ok");
    Tap(ok);
    Tap(ok);
    WaitUntilGone("levelup_Popup");
    EXPECT_EQ(player().level(), 21);
    EXPECT_GT(player().pearl(), gems);
    ExpectSameAfterRestart();
}

TEST_F(LevelPopupsTest, TheNextLevelTellsWhatItBrings) {
    StartJustBelowTheNextLevel();
    Tap("LevelIndicator");
    EXPECT_EQ(TextOf("nextLevelInfo_Popup/xp"), "2,299 / 2,300");

    // The tooltip is looked at while the finger is still down, and is gone after the release.
    Press(PointOf("nextLevelInfo_Popup/buildings/item_0"));
    EXPECT_THAT(TextOf("BuildingTooltip"), testing::Not(HasSubstr("_info")));
    Shot("tooltip-building");
    Release();
    Press(PointOf("nextLevelInfo_Popup/products/item_0"));
    EXPECT_THAT(TextOf("ResourceTooltip"), HasSubstr("Comes from: "));
    Shot("tooltip-resource");
    Release();
    EXPECT_FALSE(Shows("ResourceTooltip"));

    Tap("nextLevelInfo_Popup/ok");
    WaitUntilGone("nextLevelInfo_Popup");
}

TEST_F(LevelPopupsTest, ALinkToTheLevelUpGivesNothing) {
    Start();
    const int gems = player().pearl();
    // The popup is opened directly, with no level earned, so confirming it has to leave level and
    // gems alone.
    PopupManager::instance()->Add(PopupType::levelup);
    Play(1.5s);
    Tap("levelup_Popup/ok");
    WaitUntilGone("levelup_Popup");
    EXPECT_EQ(player().level(), 20);
    EXPECT_EQ(player().pearl(), gems);
}

// Coins, gems and a crate fly from their row to their counters together, and cross no other on the way.
class LevelRewardsOrder : public InEachLanguage<LevelPopupsTest> {};

TEST_P(LevelRewardsOrder, StandAsTheirCountersDo) {
    StartJustBelowTheNextLevel();
    GrowOneWheat();
    WaitFor("levelup_Popup/rewards");
    Play(2s);
    const auto popup = PopupManager::instance()->openPopups().back().As<LevelupPopup>();
    ASSERT_TRUE(popup);
    // For each row, the x where its reward starts and the x of the counter it flies to.
    std::vector<std::pair<float, float>> fromTo;
    for (int row = 0; row < popup->rewardList->count(); ++row) {
        const auto cell = popup->rewardList->GetRenderer(row);
        const auto counter = GUIUtils::GetDestination(popup->rewardList->data()->at(row).As<Requirement>().type());
        ASSERT_TRUE(cell && counter);
        fromTo.emplace_back(cell->node().position().x, counter->position().x);
    }
    // Too few rewards would make the order check below say little.
    ASSERT_GE(fromTo.size(), 3u);
    // Sorted by starting point, the destinations must rise as well. Starts at 100 and 200 with
    // counters at 900 and 700 would cross, and the second numbers would fall.
    std::ranges::sort(fromTo);
    EXPECT_TRUE(std::ranges::is_sorted(fromTo, std::less(), &std::pair<float, float>::second))
        << "a reward's way crosses another's";

    Tap("levelup_Popup/ok");
    Play(0.6s);
    Shot("levelup-rewards-flying");
    WaitUntilGone("levelup_Popup");
}

// A TEST_P runs only once it is instantiated; this runs the check for each of the languages.
INSTANTIATE_TEST_SUITE_P(BothWays, LevelRewardsOrder, Languages());

} // namespace
} // namespace marnavo
