/*
 * Checks the boards, leagues, likes and profiles that a client sees among the simulated players.
 * The tests write experience or league points straight into the stored cities, then ask the server
 * through the client and compare ranks and ids. Ranks depend on everybody stored, so expectations
 * are worked out from the number of players or from values that put the player clearly first or
 * last.
 */
#include "base/ScopeGuard.h"
#include "net/thrift/InboxRecords.h"
#include "net/thrift/PlayerRecords.h"
#include "sandbox/features/Features.h"
#include "tests/sandbox/SandboxFixture.h"

#include <filesystem>

namespace marnavo::sandbox {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RankingsTest : public testing::Test {
protected:
    // Members are built in this order: the clock before the server that runs by it, and the server
    // before the client that holds on to it.
    ManualClock clock;
    Sandbox server{{.assetsFolder = MARNAVO_ASSETS_DIR, .city = "grown", .brokerPort = 0}};
    Client player{server};

    std::int64_t me() const { return player.city->id; }

    // Changes a stored city directly, without an event of its player. The client's own copy stays
    // as it was until its next load.
    template <class Change>
    void Edit(std::int64_t id, Change change) {
        const auto city = server.players().Load(id);
        change(*city);
        server.players().Save(*city);
    }

    // Everyone has the experience of a number that falls with the id; the player has `xp`.
    void SpreadExperience(int xp) {
        // The lowest id among the others has the most experience, and no two of them are equal, so
        // the order is certain. With 0 the player comes last, with 1000000 first.
        for (const std::int64_t id : server.players().Ids())
            Edit(id, [&](LoadData& city) { city.xp = id == me() ? xp : 100000 - static_cast<int>(id); });
    }

    std::shared_ptr<RankingData> Board(const std::string& board, int length, int nears) {
        const Response reply =
            player.Post("player/leaderboard", Format("board={0}&recordCount={1}&nearCount={2}", board, length, nears));
        // An ASSERT cannot be used in a function that returns a value, so a refusal is noted here
        // and gives null.
        EXPECT_EQ(reply.code, 200);
        return reply.code == 200 ? Decode<RankingData>(reply.body) : nullptr;
    }

    static std::vector<int> Ranks(const WireRecord::List<PlayerRecord>& records) {
        std::vector<int> ranks;
        for (const auto& record : records)
            ranks.push_back(record->rank);
        return ranks;
    }
};

TEST_F(RankingsTest, ABoardHasItsTopRowsAndThenThoseAroundThePlayer) {
    SpreadExperience(0);
    const int everyone = CountOf(server.players().Ids());
    const auto last = Board("xp", 3, 2);
    EXPECT_THAT(Ranks(last->topPlayers), ElementsAre(1, 2, 3));
    EXPECT_EQ(*last->topPlayers[0]->name, *server.players().Load(OtherPlayers::firstId)->name);
    // Two neighbours are asked for on each side. The last player has nobody below, which leaves
    // two rows above and the player's own.
    EXPECT_THAT(Ranks(last->nearPlayers), ElementsAre(everyone - 2, everyone - 1, everyone));
    EXPECT_EQ(last->nearPlayers.back()->id, me());

    // Among the top rows the player needs no others.
    SpreadExperience(1000000);
    const auto first = Board("xp", 3, 2);
    EXPECT_EQ(first->topPlayers[0]->id, me());
    EXPECT_THAT(first->nearPlayers, IsEmpty());
}

TEST_F(RankingsTest, ALeagueRanksItsMembersByLeaguePointsAndTheLoadCarriesIt) {
    const std::int64_t rival = OtherPlayers::firstId;
    // Only the player and the rival get points; the 0 of all the others keeps them out of the
    // league, so the board has two rows though 20 are asked for.
    for (const std::int64_t id : server.players().Ids())
        Edit(id, [&](LoadData& city) { city.leaguePoints = id == me() ? 1600 : id == rival ? 2000 : 0; });
    player.Load();
    EXPECT_EQ(player.city->currentLeague, 3);
    EXPECT_EQ(player.city->rank, 2);

    const auto league = Board("league3", 20, 2);
    ASSERT_EQ(league->topPlayers.size(), 2U);
    EXPECT_EQ(league->topPlayers[0]->id, rival);
    EXPECT_EQ(league->topPlayers[1]->league, 3);
    // Outside a league there is nobody to be ranked among.
    EXPECT_THAT(Board("league0", 20, 2)->topPlayers, IsEmpty());
}

// The other players play the leagues as they play for the other boards: each league and each of the programme's
// boards has a field of rivals, which a restart of the world leaves as it was.
TEST_F(RankingsTest, TheOtherPlayersFillEveryLeagueAndBothBoardsOfTheProgramme) {
    const auto field = [&] {
        std::vector<std::size_t> sizes;
        for (const char* board : {"league1", "league2", "league3", "fendaroFree", "fendaroPaid"})
            sizes.push_back(Board(board, 20, 2)->topPlayers.size());
        return sizes;
    };
    const auto sizes = field();
    for (std::size_t board = 0; board < sizes.size(); ++board)
        EXPECT_GE(sizes[board], 5U) << "board " << board;
    // The player has not joined the programme, so the rows are the simulated players' alone.
    const auto free = Board("fendaroFree", 20, 2);
    for (const auto& record : free->topPlayers)
        EXPECT_TRUE(OtherPlayers::IsOne(record->id));

    // Populating the same world again stands for the restart: it must neither add rivals nor take
    // any away.
    server.otherPlayers().Populate(Now());
    EXPECT_EQ(field(), sizes);
}

TEST_F(RankingsTest, TheEventsAnswerCarriesTheRankThatOthersHaveChanged) {
    SpreadExperience(1000000);
    player.Add("OnLeaderboardOpened", {});
    const Response first = player.server.Handle({"event/fire", player.batch->Write(), player.cookie});
    ASSERT_EQ(first.code, 200);
    EXPECT_EQ(Decode<NetworkResultData>(first.body)->rank, 1);

    // The rival overtakes while the player does nothing, so the second answer has to work out the
    // rank anew.
    Edit(OtherPlayers::firstId, [](LoadData& city) { city.xp = 2000000; });
    player.batch->events = {};
    player.Add("OnLeaderboardOpened", {});
    // The request is sent by hand because the answer's body is needed, and the client's Fire gives
    // only the code.
    const Response second = player.server.Handle({"event/fire", player.batch->Write(), player.cookie});
    EXPECT_EQ(Decode<NetworkResultData>(second.body)->rank, 2);
}

TEST_F(RankingsTest, AskingForWhatThereIsNotIsRefused) {
    // An unknown board is not found, while a count of 0, one of 500 or a missing one makes the
    // request itself invalid.
    for (const auto& [form, code] :
         {std::pair("board=gold&recordCount=5&nearCount=2", 404),
          std::pair("board=leaguex&recordCount=5&nearCount=2", 404),
          std::pair("board=xp&recordCount=0&nearCount=2", 400), std::pair("board=xp&recordCount=500&nearCount=2", 400),
          std::pair("board=xp&nearCount=2", 400)})
        EXPECT_EQ(player.Post("player/leaderboard", form).code, code) << form;
    EXPECT_EQ(player.Post("player/playerExtendedRecordByName", "playername=Nobody%20at%20all").code, 404);
}

TEST_F(RankingsTest, TheLikersComeNewestFirstAndEachLikeIsToldAtOnce) {
    server.ActNow(OtherPlayers::firstId, "like");
    clock.Advance(120s);
    server.ActNow(OtherPlayers::firstId + 1, "like");
    const Response reply = player.Post("player/mylikes", "");
    ASSERT_EQ(reply.code, 200);
    const auto likers = Decode<PlayerRecordList>(reply.body);
    ASSERT_EQ(likers->players.size(), 2U);
    EXPECT_EQ(likers->players[0]->id, OtherPlayers::firstId + 1);
    // In this list the field holds the time of the like, so the two differ by the 120 seconds the
    // clock was moved.
    EXPECT_EQ(likers->players[0]->lastGiftReceivedAt - likers->players[1]->lastGiftReceivedAt, 120);

    int notices = 0;
    // The broker keeps all that was published, so the notices are picked by the player's own topic
    // and by their type; each match adds 1.
    for (const auto& [client, message] : server.broker().published())
        if (message.Topic == Format("unity/marnavo/user{0}", me()))
            notices += Decode<UserMQTTNotification>(message.Payload)->type == 2;
    EXPECT_EQ(notices, 2);
}

TEST_F(RankingsTest, AProfileHasTheCityAndTribeOfItsPlayer) {
    const std::string name = *server.players().Load(OtherPlayers::firstId)->name;
    const Response reply = player.Post("player/playerExtendedRecordByName", "playername=" + name);
    ASSERT_EQ(reply.code, 200);
    const auto profile = Decode<PlayerRecord>(reply.body);
    EXPECT_EQ(*profile->name, name);
    EXPECT_EQ(profile->level, 20);
    EXPECT_GT(profile->cityPopulation, 0);
    EXPECT_GT(profile->storageCapacity, 0);
    EXPECT_EQ(*profile->tribeName, "0");
    EXPECT_EQ(profile->giftsSent, -1);
}

// The boards read what each player is ranked by beside the city; a folder that has only the cities gets it at the
// start.
TEST(RankingsFolder, AnOlderFolderHasItsStandingsMadeOnce) {
    const std::string folder = testing::TempDir() + "rankings-standings";
    std::filesystem::remove_all(folder);
    // Declared before the sandboxes, so it runs after they are closed. The removal above clears
    // what a broken-off run may have left.
    const ScopeGuard removing([&] { std::filesystem::remove_all(folder); });
    const Options options{.assetsFolder = MARNAVO_ASSETS_DIR, .dataFolder = folder, .city = "grown", .brokerPort = 0};
    std::int64_t players = 0;
    {
        // The inner block closes this sandbox before the next one opens the same folder. The count
        // is taken after the client has signed up, so it includes that player.
        Sandbox server(options);
        Client player(server);
        players = CountOf(server.players().Ids());
        server.database().Run("DELETE FROM standings");
    }
    Sandbox server(options);
    EXPECT_EQ(server.database().Value("SELECT count(*) FROM standings").As<std::int64_t>(), players);
    Client player(server);
    // A second client has signed up since the count, hence one row more. The 100 rows asked for
    // must be enough for everyone, or the comparison would fail.
    const auto board =
        Decode<RankingData>(player.Post("player/leaderboard", "board=weeklyLikes&recordCount=100&nearCount=0").body);
    EXPECT_EQ(CountOf(board->topPlayers), players + 1);
}

} // namespace
} // namespace marnavo::sandbox
