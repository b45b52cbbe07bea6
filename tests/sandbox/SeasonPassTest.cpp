/*
 * Plays one client against a sandbox server and checks which season runs, who takes part, what the
 * road rewards pay and when the pass is sold. The tests act through posts and fired events, then
 * load the player again and compare money, gems or profile keys. The clock moves by hand, so the
 * expected results depend on how far into a 35-day season a test stands. A second fixture uses the
 * same helpers on an assets folder in which the quests end earlier.
 */
#include "base/Files.h"
#include "net/thrift/LoadRecords.h"
#include "net/thrift/ScriptRecords.h"
#include "sandbox/features/Features.h"
#include "tests/sandbox/SandboxFixture.h"

#include <nlohmann/json.hpp>

#include <filesystem>

namespace marnavo::sandbox {
namespace {

// The sample's seasons: one starts every 35 days from the table's epoch and has quests for all of its 35. The test's
// clock starts 5 days into the second.
constexpr int day = 86400;

class SeasonPassTest : public SandboxTest {
protected:
    using SandboxTest::SandboxTest;

    // Loads first, because player.city is what the last load brought and would miss what the
    // server has written since.
    std::string Profile(const std::string& key) {
        player.Load();
        return player.city->settingsData->settingsData.GetOr(key);
    }

    Response Register() { return player.Post("player/checkAndRegisterPlayerForSeasonPass", "{}"); }

    // Writes into the server's stored city, since the profile post refuses this key with 403. The
    // key is the second season's, so the amount counts while that season runs.
    void SetCurrency(int amount) {
        City city = server.OpenCity(player.city->id);
        city.profile().Set(PassCurrencyKey(2), ToString(amount));
        server.players().Save(city.data());
    }

    // Queues the event without sending it; the reward is decided once the test calls Fire.
    void Claim(const std::string& item) { player.Add("OnPassRoadRewardCollected", {{"passRoadId", item}}); }

    int Money() {
        player.Load();
        return player.city->money;
    }

    int Capacity() { return server.OpenCity(player.city->id).stockCapacity(); }

    // Callers pass a new order id each time, so that a 409 speaks of the pass and not of an order
    // already used.
    int Buy(const std::string& order) {
        return player.Post("shop/purchase", Format("sku=season_pass&orderId={0}", order)).code;
    }
};

// The build's assets, but for a season whose quests end a week before it does, which the sample no longer has. Made
// once for the program, and removed at its end.
const std::string& ShortQuestsAssets() {
    namespace fs = std::filesystem;
    struct Folder {
        Folder() {
            std::string name = fs::temp_directory_path() / "marnavo-assets-XXXXXX";
            // mkdtemp fills in the X's inside name's own buffer and returns a pointer to it, so
            // name must be writable and path keeps a copy.
            path = mkdtemp(name.data());
            for (const auto& entry : fs::directory_iterator(MARNAVO_ASSETS_DIR))
                if (entry.path().filename() != "texts")
                    fs::create_directory_symlink(entry.path(), path / entry.path().filename());
            // texts is a real folder while its neighbours are links, so that load-data.bin can be
            // replaced here and the build's own file stays as it is.
            fs::create_directory(path / "texts");
            for (const auto& entry : fs::directory_iterator(MARNAVO_ASSETS_DIR "/texts"))
                if (entry.path().filename() != "load-data.bin")
                    fs::create_symlink(entry.path(), path / "texts" / entry.path().filename());

            // The quests' length is a constant in the script's season instance, in seconds: 28 *
            // 86400 = 2419200, seven days short of the season's 35.
            auto game = Decode<LoadData>(ReadFile(MARNAVO_ASSETS_DIR "/texts/load-data.bin").value());
            for (const auto& instance : *game->scriptAST->instances)
                if (*instance->name == "season")
                    for (const auto& attribute : *instance->attributes)
                        if (*attribute->name == "questPeriod")
                            attribute->expression->constant->intValue = 28 * day;
            WriteFile(path / "texts/load-data.bin", game->Write());
        }
        // remove_all deletes the links themselves and does not follow them into the build's
        // assets.
        ~Folder() { fs::remove_all(path); }
        fs::path path;
    };
    static const Folder folder;
    // Kept as a static string because the function returns a reference to it.
    static const std::string name = folder.path;
    return name;
}

class ShortQuestsSeasonPassTest : public SeasonPassTest {
protected:
    ShortQuestsSeasonPassTest() : SeasonPassTest(ShortQuestsAssets()) {}
};

// No day of the sample is without a season and its quests, so that a player always has something to earn.
TEST_F(SeasonPassTest, TheSeasonsFollowTheClockOneAfterAnotherWithQuestsToTheirLastDay) {
    const auto season = [&] {
        const Response running = server.Handle({"player/getLastSeasonPassData", "", player.cookie, "GET"});
        EXPECT_EQ(running.code, 200);
        return running.code == 200 ? nlohmann::json::parse(running.body) : nlohmann::json{};
    };
    const auto second = season();
    EXPECT_EQ(second["version"], 2);
    EXPECT_EQ(second["questTime"], second["completionTime"]);
    // The times are in milliseconds: 35 * 86400 * 1000 = 3024000000, too large for a 32-bit int,
    // hence the LL and the 64-bit reads.
    EXPECT_EQ(second["completionTime"].get<std::int64_t>() - second["startTime"].get<std::int64_t>(),
              35LL * day * 1000);

    // From day 5, 30 days remain. One second less is the season's last second, and the next second
    // belongs to the third season.
    clock.Advance(Seconds(30 * day - 1));
    EXPECT_EQ(season()["version"], 2) << "its last second";
    clock.Advance(1s);
    const auto third = season();
    EXPECT_EQ(third["version"], 3);
    EXPECT_EQ(third["startTime"], second["completionTime"]);
    ASSERT_EQ(Register().code, 200) << "the next season takes players at once";
}

TEST_F(SeasonPassTest, APlayerTakesPartOnceAndTheClientCannotWriteTheSeasonsKeys) {
    EXPECT_EQ(player.Post("player/isPlayerRegisteredSeasonPass", "{}").body, R"({"isPlayerRegistered":false})");
    ASSERT_EQ(Register().code, 200);
    EXPECT_EQ(Register().code, 409);
    EXPECT_EQ(player.Post("player/isPlayerRegisteredSeasonPass", "{}").body, R"({"isPlayerRegistered":true})");
    EXPECT_EQ(Profile("seasonpass.version"), "2");
    EXPECT_EQ(Profile(PassCurrencyKey(2)), "0");
    for (const std::string key : {"seasonpass.version", "ts.temp.seasonpass2.currency", "sandbox.seasonpass.purchased"})
        EXPECT_EQ(player.Post("player/profile", "key=" + key + "&value=9").code, 403) << key;
    // Read once more, as a 403 alone would not show that the value stayed.
    EXPECT_EQ(Profile(PassCurrencyKey(2)), "0");
}

// Each claim is fired alone; a refused one changes nothing.
TEST_F(SeasonPassTest, ARoadRewardIsGrantedOnceWhenItsGoalIsReachedAndThePaidOneOnlyWithThePass) {
    ASSERT_EQ(Register().code, 200);
    // 25 is past the first goal, 20, and short of the third.
    SetCurrency(25);
    const struct {
        std::string item;
        int coins;
    } claims[] = {
        {"packPassRoad1.free", 300},   {"packPassRoad1.free", 0}, {"packPassRoad3.free", 0}, {"packPassRoad1.paid", 0},
        {"packPassRoadStart.free", 0}, {"packPassRoad9.free", 0}, {"packPassRoad1", 0},
    };
    // Money is read before each claim, so a row is judged by its own gain. The order counts: the
    // second row is refused because the first was paid.
    for (const auto& claim : claims) {
        const int before = Money();
        Claim(claim.item);
        player.Fire();
        EXPECT_EQ(Money(), before + claim.coins) << claim.item;
    }
    EXPECT_EQ(Profile("sandbox.seasonpass.2.claimed.packPassRoad1.free"), "1");
    EXPECT_EQ(Profile("sandbox.seasonpass.2.claimed.packPassRoad1.paid"), "");
}

TEST_F(SeasonPassTest, ThePassIsSoldOnceInASeasonAndRaisesTheWarehouseUntilItEnds) {
    EXPECT_EQ(Buy("before"), 409) << "not taken part in";
    ASSERT_EQ(Register().code, 200);
    const int capacity = Capacity();
    ASSERT_EQ(Buy("first"), 200);
    EXPECT_EQ(Buy("second"), 409);
    EXPECT_EQ(Capacity(), capacity + 50);

    SetCurrency(25);
    player.Load();
    const int gems = player.city->pearl;
    Claim("packPassRoad1.paid");
    player.Fire();
    player.Load();
    EXPECT_EQ(player.city->pearl, gems + 10);

    // 5 + 30 = 35 days, the very end of the season, when the 50 extra places are gone.
    clock.Advance(Seconds(30 * day));
    EXPECT_EQ(Capacity(), capacity) << "the season is over";
}

// Once the quests are over, the pass pays only the paid rewards of the goals already reached: it is sold to a player
// whose currency reached the first, 20, and to no other.
TEST_F(ShortQuestsSeasonPassTest, AfterTheQuestsThePassIsSoldOnlyIfTheCurrencyReachedAPaidReward) {
    ASSERT_EQ(Register().code, 200);
    // 5 + 23 = 28 days, the moment at which the shortened quests end.
    clock.Advance(Seconds(23 * day));
    SetCurrency(19);
    EXPECT_EQ(Buy("short"), 409) << "it would earn nothing";
    SetCurrency(20);
    EXPECT_EQ(Buy("reached"), 200);
}

} // namespace
} // namespace marnavo::sandbox
