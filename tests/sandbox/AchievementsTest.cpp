#include "net/thrift/EventRecords.h"
#include "sandbox/features/Features.h"
#include "tests/sandbox/SandboxFixture.h"

namespace marnavo::sandbox {
namespace {

// The copies of the counts that the client keeps in its profile, which it may write.
const char* const clientCopies[] = {"productionCount.farm",    "productionCount.garden", "productionCount.cow",
                                    "productionCount.goat",    "productionCount.hen",    "totalDelivered.orders",
                                    "totalDelivered.caravans", "metric.totalGold"};

class AchievementsTest : public SandboxTest {
protected:
    // Every step of the rules, in their order: "achievement_great_farmer_1", ...
    std::vector<std::string> Steps() {
        std::vector<std::string> steps;
        City city = server.OpenCity(player.city->id);
        for (const auto& [position, entry] : city.Attribute("achievement", "achievements").AsMap())
            steps.push_back(entry.AsMap().at("type").AsString());
        return steps;
    }

    // The claim alone in its batch; whether the server took it.
    bool Claim(const std::string& step) {
        const std::size_t cut = step.rfind('_');
        player.Add("OnAchievementRewardCollect", {{"type", step.substr(0, cut)}, {"phase", step.substr(cut + 1)}});
        const int code = player.Fire();
        player.batch->events.clear();
        player.Load();
        EXPECT_TRUE(code == 200 || code == 409) << code;
        return code == 200;
    }

    // Claims every step in order, as the attack did; the steps that were paid.
    std::vector<std::string> ClaimAll() {
        std::vector<std::string> paid;
        for (const std::string& step : Steps())
            if (Claim(step))
                paid.push_back(step);
        return paid;
    }

    void Edit(const std::function<void(City&)>& change) {
        City city = server.OpenCity(player.city->id);
        change(city);
        server.players().Save(city.data());
        player.Load();
    }

    void Fire() {
        ASSERT_EQ(player.Fire(), 200);
        player.batch->events.clear();
        player.Load();
    }

    void GrowWheat() {
        const FactoryData& farm = player.Factory(MapElementType::farm);
        const std::string farmId = ToString(*farm.baseData->id2);
        player.Produce(farm, 0, "wheat");
        Fire();
        clock.Advance(1h);
        player.Add("OnCollect", {{"product", "wheat"}, {"queueId", "0"}, {"buildingId", farmId}});
        Fire();
    }

    // Stocks what the first order on the board asks for, and delivers it.
    void DeliverAnOrder() {
        Edit([](City& city) {
            for (const auto& [item, count] : city.data().orders[0]->requirements)
                city.Add(static_cast<ResourceType>(item), count);
        });
        player.Add("OnCompleteOrder", {{"orderIndex", "0"}, {"orderId", ToString(*player.city->orders[0]->id)}});
        Fire();
    }

    std::string Profile(const std::string& key) const { return player.city->settingsData->settingsData.GetOr(key); }
};

// The attack that paid a new player 964 gems and 274,400 coins, now with every copy that the client keeps set far past
// the last goal. Only what the sample city's warehouse and buildings have reached is paid, reckoned here from its
// record as the client reckons its progress; the rating stays on the client's word.
TEST_F(AchievementsTest, ANewPlayerClaimingEveryStepIsPaidOnlyForWhatItsCityHasEarned) {
    City sample = server.OpenCity(player.city->id);
    OrderedMap<std::string, int> progress{{"achievement_storage_master", sample.stockCapacity()}};
    for (const BuildingData* building : sample.buildings()) {
        using enum MapElementType;
        const auto kind = static_cast<MapElementType>(building->type);
        const auto raise = [&](const char* type, int value) { progress[type] = std::max(progress[type], value); };
        if (kind == hut || kind == smallHut)
            raise("achievement_super_hut", *building->level);
        if (kind == house || kind == smallHouse)
            raise("achievement_super_house", *building->level);
        if (kind == palace || kind == smallPalace)
            raise("achievement_super_palace", *building->level);
        progress["achievement_animal_farm"] += kind == cow || kind == goat || kind == hen;
        progress["achievement_residency"] += building->type / 100 == 6;
    }
    const OrderedMap<std::string, std::vector<int>> goals{
        {"achievement_super_hut", {2, 5, 10}},    {"achievement_super_house", {2, 5, 10}},
        {"achievement_super_palace", {2, 5, 10}}, {"achievement_animal_farm", {5, 25, 50}},
        {"achievement_residency", {10, 25, 60}},  {"achievement_storage_master", {30, 80, 200, 400}}};
    std::vector<std::string> earned;
    int earnedGems = 0;
    for (const std::string& step : Steps()) {
        const std::string type = step.substr(0, step.rfind('_'));
        const int number = step.back() - '0';
        if (goals.contains(type) && progress.GetOr(type) >= goals.at(type).at(number - 1)) {
            earned.push_back(step);
            // Bronze, silver, gold and jewel.
            earnedGems += std::array{2, 5, 15, 40}.at(number - 1);
        }
    }
    ASSERT_THAT(earned, testing::Contains("achievement_storage_master_1")) << "the sample earns something";

    for (const char* key : clientCopies)
        ASSERT_EQ(player.Post("player/profile", Format("key={0}&value=1000000000", key)).code, 200);
    const int gems = player.city->pearl;
    EXPECT_EQ(ClaimAll(), earned);
    EXPECT_EQ(player.city->pearl, gems + earnedGems);
    EXPECT_EQ(Profile("productionCount.farm"), "0") << "the client's copies show the server's counts again";

    // The rating is the client's word alone.
    ASSERT_EQ(player.Post("player/profile", "key=flag.rate&value=1").code, 200);
    EXPECT_TRUE(Claim("achievement_rate_1"));
}

TEST_F(AchievementsTest, AStepEarnedIsPaidOnceAndOnlyInItsTurn) {
    const struct {
        const char* step;
        const char* count;
        int before;
        std::function<void()> earn;
    } cases[] = {
        {"achievement_great_farmer_1", "productionCount.farm", 24, [this] { GrowWheat(); }},
        {"achievement_delivery_manager_1", "totalDelivered.orders", 24, [this] { DeliverAnOrder(); }},
        // An order pays a few hundred coins at least.
        {"achievement_money_maker_1", "metric.totalGold", 99'999, [this] { DeliverAnOrder(); }},
        {"achievement_email_1", nullptr, 0,
         [this] { ASSERT_EQ(player.Post("player/signin", "password=secret-1&email=paid%40example.com").code, 200); }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.step);
        const std::string step = each.step;
        const std::string type = step.substr(0, step.rfind('_'));
        if (each.count)
            Edit([&](City& city) { city.SetTally(each.count, each.before); });
        EXPECT_FALSE(Claim(step)) << "one short of the goal";

        each.earn();
        const int gems = player.city->pearl;
        EXPECT_FALSE(Claim(type + "_2")) << "the second step is not next";
        EXPECT_TRUE(Claim(step));
        EXPECT_EQ(player.city->pearl, gems + (type == "achievement_email" ? 10 : 2));
        EXPECT_FALSE(Claim(step)) << "paid once";
        EXPECT_EQ(player.city->pearl, gems + (type == "achievement_email" ? 10 : 2));
        EXPECT_EQ(Profile(type), "1");
    }
    EXPECT_TRUE(player.city->verified) << "the address is confirmed as it is linked here";
}

// A city that an older sandbox stored had the production counts and the steps collected in the client's keys alone,
// and only order income in its coins made. It keeps what it was paid, and what it had counted.
TEST_F(AchievementsTest, ACityStoredBeforeTheServerCountedKeepsItsStepsAndItsCounts) {
    {
        City city = server.OpenCity(player.city->id);
        StringMap& profile = city.profile();
        ASSERT_TRUE(profile.erase("sandbox.countsAchievements"));
        profile.Set("productionCount.farm", "230");
        profile.Set("achievement_great_farmer", "1");
        profile.Set("achievement_delivery_manager", "2");
        profile.Set("sandbox.achievement_delivery_manager", "2");
        profile.Set("sandbox.totalDelivered.orders", "300");
        profile.Set("totalDelivered.orders", "300");
        server.players().Save(city.data());
    }
    player.Load();
    EXPECT_EQ(Profile("sandbox.productionCount.farm"), "230");
    EXPECT_EQ(Profile("sandbox.achievement_great_farmer"), "1");

    // Written after the change, the copies change nothing.
    ASSERT_EQ(player.Post("player/profile", "key=productionCount.farm&value=20000").code, 200);
    ASSERT_EQ(player.Post("player/profile", "key=achievement_great_farmer&value=0").code, 200);
    player.Load();
    EXPECT_EQ(Profile("productionCount.farm"), "230");
    EXPECT_FALSE(Claim("achievement_great_farmer_1")) << "paid before the change";
    EXPECT_TRUE(Claim("achievement_great_farmer_2"));
    EXPECT_FALSE(Claim("achievement_great_farmer_3"));
    EXPECT_FALSE(Claim("achievement_delivery_manager_3")) << "300 of the 2,000";
    GrowWheat();
    EXPECT_EQ(Profile("productionCount.farm"), "231");
}

} // namespace
} // namespace marnavo::sandbox
