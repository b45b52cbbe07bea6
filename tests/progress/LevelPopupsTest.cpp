#include "progress/ProgressFixture.h"
#include "ui/popups/PopupManager.h"

namespace marnavo {
namespace {

using testing::HasSubstr;

class LevelPopupsTest : public ProgressFixture {
protected:
    void StartJustBelowTheNextLevel() {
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
    PopupManager::instance()->Add(PopupType::levelup);
    Play(1.5s);
    Tap("levelup_Popup/ok");
    WaitUntilGone("levelup_Popup");
    EXPECT_EQ(player().level(), 20);
    EXPECT_EQ(player().pearl(), gems);
}

} // namespace
} // namespace marnavo
