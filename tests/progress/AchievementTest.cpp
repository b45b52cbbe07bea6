#include "core/AppController.h"
#include "engine/widgets/ScrollView.h"
#include "model/ProfileKeyValueManager.h"
#include "net/NetworkManager.h"
#include "progress/ProgressFixture.h"
#include "progress/achievements/AchievementController.h"

namespace marnavo {
namespace {

using Kind = AchievementData::Type;
using testing::HasSubstr;

TEST(AchievementLadderTest, KnowsTheStepToWorkOnAndTheStepToCollect) {
    const struct {
        int progress, collected;
        std::string current, collectable;
        bool ready;
    } cases[] = {
        {24, 0, "1", "1", false},    {25, 0, "2", "1", true},       {30, 1, "2", "2", false},
        {100'000, 3, "", "4", true}, {100'000, 4, "4", "4", false}, {0, 9, "1", "4", false},
    };
    const auto key = [](const std::string& step) { return step.empty() ? "" : "achievement_great_farmer_" + step; };
    for (const auto& expected : cases) {
        SCOPED_TRACE(testing::Message() << expected.progress << " with " << expected.collected << " collected");
        AchievementData farmer(Kind::achievement_great_farmer);
        EXPECT_FALSE(farmer.hasRewardReady()) << "a step is not reached before the rules give its goal";
        const int goals[] = {25, 200, 10'000, 100'000};
        for (int step = 1; step <= 4; ++step)
            farmer.subAchievements.at(key(ToString(step))).stepCount = goals[step - 1];
        farmer.progress = expected.progress;
        farmer.collectedRewards = expected.collected;
        EXPECT_EQ(farmer.currentKey(), key(expected.current));
        EXPECT_EQ(farmer.collectableCurrentKey(), key(expected.collectable));
        EXPECT_EQ(farmer.hasRewardReady(), expected.ready);
    }
    EXPECT_THROW(AchievementData::GetTypeByKey("7"), std::invalid_argument);
}

class AchievementTest : public ProgressFixture {
protected:
    static AchievementData& achievement(Kind type) {
        return *AchievementController::instance()->achievementsDataList.at(type);
    }
};

TEST_F(AchievementTest, AStepIsAnnouncedAndItsRewardCollectedOnce) {
    // The server has counted 24 fields harvested; the 25th is harvested here.
    StartWith([](sandbox::City& city) { city.SetTally("productionCount.farm", 24); });
    Play(1s);
    EXPECT_FALSE(Shows("achievement_Toast")) << "what was reached before the start is not announced";

    GrowOneWheat();
    EXPECT_THAT(TextOf("achievement_Toast"), HasSubstr("Great Farmer I"));
    Play(0.6s);
    Shot("achievement-toast");
    Tap("achievement_Toast");
    WaitFor("achievement_Popup/celebration");

    const int gems = player().pearl();
    const Vec2 collect = PointOf("achievement_great_farmer/collect");
    Tap(collect);
    Tap(collect);
    Play(0.5s);
    Shot("achievement-collected");
    EXPECT_EQ(player().pearl(), gems + 2);
    EXPECT_THAT(TextOf("achievement_great_farmer"), HasSubstr("25 / 200"));
    EXPECT_THAT(Sent("OnAchievementRewardCollect"),
                testing::ElementsAre(testing::Contains(testing::Pair("phase", "1"))));

    ExpectSameAfterRestart();
    EXPECT_FALSE(achievement(Kind::achievement_great_farmer).hasRewardReady());
}

TEST_F(AchievementTest, TheListOpensAtTheFirstRewardThatIsReady) {
    options().locale = "fa_IR";
    StartWith([](sandbox::City& city) {
        city.SetTally("productionCount.farm", 100'000);
        city.SetTally("achievement_great_farmer", 4);
        for (const char* type : {"super_hut", "super_house", "super_palace", "animal_farm", "residency"})
            city.SetTally(std::string("achievement_") + type, 3);
    });
    EXPECT_EQ(achievement(Kind::achievement_storage_master).progress, player().storageMaxCapacity());

    // The HUD's button, beside the settings, opens the list as the town hall does.
    Shot("hud-achievements");
    Tap("ownCity/buttons/achievements");
    WaitFor("achievement_storage_master/collect");
    EXPECT_FALSE(Shows("celebration"));
    EXPECT_FALSE(Shows("achievement_great_farmer"));
    for (int step = 0; step < 3; ++step)
        Tap("achievement_storage_master/collect");
    Play(2.5s);
    Shot("achievement-steps");
    EXPECT_FALSE(AchievementController::instance()->hasCollectableReward());
    ExpectSameAfterRestart();
}

// The list glides to the first reward that is ready as it opens; a finger put on it stops it there, so that the tap
// lands on the button that it was aimed at.
TEST_F(AchievementTest, ATapWhileTheListGlidesCollectsWhatItWasAimedAt) {
    StartWith([](sandbox::City& city) {
        for (const char* type : {"super_hut", "super_house", "super_palace", "animal_farm", "residency"})
            city.SetTally(std::string("achievement_") + type, 3);
    });
    Tap(Element("townHall"));
    const Ref<ScrollView> list = WaitFor("achievement_Popup").GetInChildren<ScrollView>();
    ASSERT_TRUE(list);
    const Vec2 start = list->content->anchorOffset();
    WaitUntil("the list to glide", [&] { return list->content->anchorOffset() != start; });

    const int gems = player().pearl();
    // Where the player sees the button: the list draws a row that is still half outside it.
    Press(PointOf("achievement_storage_master/collect"));
    Play(0.6s);
    Release();
    WaitUntil("the reward", [&] { return player().pearl() > gems; });
}

TEST_F(AchievementTest, OnlyIncomeAndFarmGoodsCount) {
    Start();
    const int before = achievement(Kind::achievement_money_maker).progress;
    player().AddMoney(2500, Player::Reason::Gift);
    player().AddMoney(-2000, Player::Reason::Donate);
    player().AddMoney(600, Player::Reason::Gift);
    EXPECT_EQ(achievement(Kind::achievement_money_maker).progress, before + 3);

    for (const char* product : {"bread", "egg", "milk", "grapes"})
        NetworkManager::instance()->AddEvent("OnCollect", {{"product", product}});
    Step();
    EXPECT_EQ(achievement(Kind::achievement_great_farmer).progress, 0);
    EXPECT_EQ(achievement(Kind::achievement_great_gardener).progress, 1);
    EXPECT_EQ(achievement(Kind::achievement_great_animal_keeper).progress, 2);
    Kill();
}

// A client whose count ran ahead of the server's shows a step reached that the server has not counted. The claim is
// refused: the player is told that the moves were not saved, and the city comes back as the server has it, with the
// harvest of the same batch and without the reward, and with the progress that the server counts.
TEST_F(AchievementTest, AClaimThatTheServerHasNotCountedIsUndoneWithANotice) {
    AllowError("achievement_great_farmer_1 takes 25");
    AllowError("Received logical error Conflict");
    Start();
    // Once the profile that the start reads again has come.
    Play(2s);
    ProfileKeyValueManager::instance()->SetSettingsInt("productionCount.farm", 99'999);
    const int gems = player().pearl();
    const int wheat = player().storage.Count(ResourceType::wheat);
    GrowOneWheat();
    Tap(Element("townHall"));
    Tap("achievement_great_farmer/collect");
    EXPECT_EQ(player().pearl(), gems + 2);

    // With the next batch.
    WaitUntil("the notice", [&] { return Shows("noInternetConnection_Popup"); }, 30s);
    EXPECT_THAT(TextOf("noInternetConnection_Popup"), HasSubstr("did not accept your last moves"));
    Play(1s);
    Shot("achievement-refused");
    const Ref<AppController> before = AppController::instance();
    Tap("noInternetConnection_Popup/item_0");
    WaitUntil("the restart", [&] { return !before; });
    WaitUntilLoaded();
    EXPECT_EQ(player().pearl(), gems);
    EXPECT_EQ(player().storage.Count(ResourceType::wheat), wheat + 1) << "the harvest of the same batch stands";
    EXPECT_EQ(achievement(Kind::achievement_great_farmer).progress, 1);
    EXPECT_FALSE(achievement(Kind::achievement_great_farmer).hasRewardReady());
    ExpectSameAfterRestart();
}

TEST_F(AchievementTest, TheSandboxPaysNoStepOutOfTurn) {
    AllowError("another step");
    Start();
    const int gems = player().pearl();
    const std::int64_t id = player().id();
    AllowError("409");
    AllowError("Conflict");
    NetworkManager::instance()->AddEvent("OnAchievementRewardCollect",
                                         {{"type", "achievement_residency"}, {"phase", "2"}}, /*instant=*/true);
    WaitUntil("the refusal", [&] {
        return std::ranges::any_of(
            serverLog(), [](const std::string& line) { return line.find("another step") != std::string::npos; });
    });
    EXPECT_EQ(server().OpenCity(id).data().pearl, gems);
}

} // namespace
} // namespace marnavo
