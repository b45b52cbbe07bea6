/*
 * Plays season quests as a client does, by baking bread and claiming rewards in event batches, and
 * reads the outcome from the profile keys the server keeps for the season. Progress counts only
 * between the registration and the end of the quest period, so the order of enrolling, baking and
 * moving the clock decides each result.
 */
#include "sandbox/features/Features.h"
#include "tests/sandbox/SandboxFixture.h"

namespace marnavo::sandbox {
namespace {

using testing::Contains;
using testing::HasSubstr;

class QuestsTest : public SandboxTest {
protected:
    void Enrol() {
        ASSERT_EQ(player.Post("player/checkAndRegisterPlayerForSeasonPass", "").code, 200);
        player.Load();
    }

    // Flour enough for every loaf.
    void StockFlour() {
        City city = server.OpenCity(player.city->id);
        city.Add(ResourceType::flour, 20);
        server.players().Save(city.data());
        player.Load();
    }

    // One loaf takes two batches, as the clock must pass the baking time between the start and the
    // collection. The events are cleared after each batch, so that the next one carries only what
    // is new.
    void BakeBread() {
        const FactoryData& bakery = player.Factory(MapElementType::bakery);
        player.Produce(bakery, 0, "bread");
        ASSERT_EQ(player.Fire(), 200);
        player.batch->events.clear();
        clock.Advance(1h);
        player.Add("OnCollect",
                   {{"product", "bread"}, {"queueId", "0"}, {"buildingId", ToString(*bakery.baseData->id2)}});
        ASSERT_EQ(player.Fire(), 200);
        player.batch->events.clear();
        player.Load();
    }

    // Returns the answer's code instead of asserting it, since refusals are tested too. The events
    // are cleared even then, or a refused claim would go out again with the next batch.
    int Collect(const std::string& quest) {
        player.Add("OnQuestRewardCollected", {{"questId", quest}});
        const int code = player.Fire();
        player.batch->events.clear();
        player.Load();
        return code;
    }

    // Reads the city as last loaded, so a helper that changes it ends with a load. A key that was
    // never stored gives an empty string.
    std::string Profile(const std::string& key) const { return player.city->settingsData->settingsData.GetOr(key); }
};

// The sample's second season runs at the test's start.
TEST_F(QuestsTest, BreadCountsFromTheRegistrationToTheTargetAndItsRewardIsGrantedOnce) {
    StockFlour();
    BakeBread();
    EXPECT_EQ(Profile("sandbox.quests.2.bakeBread.progress"), "");
    EXPECT_EQ(Collect("bakeBread"), 409);
    Enrol();
    for (int loaf = 1; loaf <= 4; ++loaf)
        BakeBread();
    // Four loaves were baked after the registration, but progress stops at the target of 3.
    EXPECT_EQ(Profile("sandbox.quests.2.bakeBread.progress"), "3");
    EXPECT_EQ(Profile("sandbox.quests.2.harvestWheat.progress"), "");

    EXPECT_EQ(Collect("serveOrders"), 409);
    EXPECT_THAT(log, Contains(HasSubstr("the quest has not reached its target")));
    EXPECT_EQ(Collect("bakeBread"), 200);
    EXPECT_EQ(Profile("ts.temp.seasonpass2.currency"), "60");
    EXPECT_EQ(Profile("sandbox.quests.2.bakeBread.collected"), "1");
    EXPECT_EQ(Profile("sandbox.quests.2.collectQuests.progress"), "1") << "a collection counts for the collections";
    BakeBread();
    EXPECT_EQ(Profile("sandbox.quests.2.bakeBread.progress"), "3");

    EXPECT_EQ(Collect("bakeBread"), 409);
    for (const char* forged : {"noSuchQuest", "bakeBread'"})
        EXPECT_EQ(Collect(forged), 409) << forged;
    player.Add("OnQuestUnlock", {{"questId", "serveOrders"}});
    EXPECT_EQ(player.Fire(), 409);
    player.batch->events.clear();
    player.Load();
    EXPECT_EQ(Profile("ts.temp.seasonpass2.currency"), "60");
    EXPECT_EQ(Profile("sandbox.quests.2.collectQuests.progress"), "1") << "a refused collection counts for nothing";
}

TEST_F(QuestsTest, NothingCountsOnceTheQuestPeriodIsOver) {
    StockFlour();
    Enrol();
    City city = server.OpenCity(player.city->id);
    const auto season = JoinedSeason(city, Now());
    ASSERT_TRUE(season.has_value());
    // The clock stands exactly at the end of the period, which no longer counts.
    clock.Advance(Seconds(season->questEnd - Now()));
    BakeBread();
    EXPECT_EQ(Profile("sandbox.quests.2.bakeBread.progress"), "");
}

} // namespace
} // namespace marnavo::sandbox
