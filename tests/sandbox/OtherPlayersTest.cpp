#include "base/Clock.h"
#include "base/Files.h"
#include "base/Format.h"
#include "base/ScopeGuard.h"
#include "base/Strings.h"
#include "sandbox/Sandbox.h"
#include "sandbox/features/Features.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <thread>

namespace marnavo::sandbox {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string SessionOf(const Response& reply) {
    return Split(reply.setCookie, ";").front();
}

// Counts in the actor's own profile, as an act of a feature changes its own city.
void CountAct(Deed& deed) {
    deed.city().AddToCounter("sandbox.acts", 1);
}

int CountOfActs(Sandbox& server, std::int64_t id) {
    return ParseInt(server.OpenCity(id).profile().GetOr("sandbox.acts")).value_or(0);
}

int LikesOf(Sandbox& server, std::int64_t id) {
    return server.OpenCity(id).data().likesReceivedTotal;
}

struct Story {
    std::vector<std::string> likes;
    std::vector<int> likesReceived;
};

// Two players sign up, and the world goes on for two hours in ticks of a few seconds.
Story PlayTwoHours(std::uint64_t seed) {
    ManualClock clock;
    std::vector<std::string> log;
    Sandbox server({.assetsFolder = MARNAVO_ASSETS_DIR,
                    .log = [&](const std::string& line) { log.push_back(line); },
                    .seed = seed});
    std::vector<std::int64_t> players;
    for (int count = 0; count < 3; ++count)
        players.push_back(Decode<LoadData>(server.Handle({"player/signup", "udid=test&"}).body)->id);
    for (int tick = 0; tick < 2 * 3600 / 7; ++tick) {
        clock.Advance(7s);
        server.Tick(Now());
    }
    Story run;
    std::ranges::copy_if(log, std::back_inserter(run.likes),
                         [](const std::string& line) { return Contains(line, "likes"); });
    for (const std::int64_t id : players)
        run.likesReceived.push_back(LikesOf(server, id));
    return run;
}

TEST(OtherPlayers, TheSameSeedAndClockGiveTheSameActs) {
    const Story first = PlayTwoHours(7);
    const Story again = PlayTwoHours(7);
    const Story other = PlayTwoHours(8);
    EXPECT_GE(first.likes.size(), 10u);
    EXPECT_EQ(first.likes, again.likes);
    EXPECT_EQ(first.likesReceived, again.likesReceived);
    EXPECT_NE(first.likes, other.likes);
}

class OtherPlayersTest : public testing::Test {
protected:
    ManualClock clock;
    std::vector<std::string> log;
    Sandbox server{{.assetsFolder = MARNAVO_ASSETS_DIR, .log = [this](auto line) { log.push_back(line); }}};
};

TEST_F(OtherPlayersTest, TheyAreStoredPlayersWithNamesOfEveryLanguageAndIdsThatNoAccountGets) {
    // The first ten are the world's own; the members of the simulated tribes come after them.
    const std::vector<std::int64_t> ids = server.otherPlayers().ids();
    ASSERT_GT(ids.size(), 10u);
    std::string names;
    for (const std::int64_t id : ids) {
        EXPECT_TRUE(OtherPlayers::IsOne(id));
        if (id < ids.front() + 10)
            names += *server.OpenCity(id).data().name + " ";
    }
    EXPECT_EQ(names, "کوروش شیرین Oliver Maisie ليلى سامر Elif Barış Алёна Дмитрий ");

    // Each writes in a language of its own, as the players of a Persian game do: most of them in Persian, a few in each
    // of the others.
    std::map<std::string, int> writers;
    for (const std::int64_t id : ids)
        ++writers[LanguageOf(server.OpenCity(id))];
    EXPECT_GT(writers["fa_IR"] * 2, CountOf(ids));
    for (const char* language : {"en_US", "ar_SA", "tr_TR", "ru_RU"})
        EXPECT_GE(writers[language], 2) << language;

    const Response signUp = server.Handle({"player/signup", "udid=test&"});
    EXPECT_EQ(Decode<LoadData>(signUp.body)->id, 1001);
    EXPECT_EQ(server.Handle({"player/signin", "name=Elif", SessionOf(signUp)}).code, 409);
}

TEST_F(OtherPlayersTest, ALikeIsStoredSoThatEveryClientSeesIt) {
    const Response host = server.Handle({"player/signup", "udid=host&"});
    const Response guest = server.Handle({"player/signup", "udid=guest&"});
    const auto hostCity = Decode<LoadData>(host.body);
    const auto guestCity = Decode<LoadData>(guest.body);

    // The first like goes to one of the two, the second to the other, and a third finds nobody left.
    for (int round = 0; round < 3; ++round)
        server.ActNow(OtherPlayers::firstId, "like");
    EXPECT_EQ(LikesOf(server, hostCity->id), hostCity->likesReceivedTotal + 1);
    EXPECT_EQ(LikesOf(server, guestCity->id), guestCity->likesReceivedTotal + 1);
    EXPECT_EQ(std::ranges::count_if(log, [](const std::string& line) { return Contains(line, "کوروش likes"); }), 2);

    const Response visit = server.Handle({"player/visit", "name=" + *hostCity->name, SessionOf(guest)});
    EXPECT_EQ(Decode<LoadData>(visit.body)->likesReceivedTotal, hostCity->likesReceivedTotal + 1);
    const Response otherVisit =
        server.Handle({"player/visit", "name=" + *server.OpenCity(OtherPlayers::firstId).data().name, SessionOf(host)});
    EXPECT_TRUE(Decode<LoadData>(otherVisit.body)->didILikeThisCity.IsSet());
}

TEST_F(OtherPlayersTest, APaceSetsHowOftenTheyAct) {
    for (const auto [pace, fewest, most] :
         {std::tuple(SocialPace::normal, 0, 2), std::tuple(SocialPace::fast, 20, 60)}) {
        Sandbox paced({.assetsFolder = MARNAVO_ASSETS_DIR, .socialPace = pace});
        paced.features().acts = {{"count", CountAct}};
        const int start = Now();
        for (int second = 1; second <= 600; ++second)
            paced.Tick(start + second);
        for (const std::int64_t id : paced.otherPlayers().ids()) {
            EXPECT_GE(CountOfActs(paced, id), fewest);
            EXPECT_LE(CountOfActs(paced, id), most);
        }
    }
}

TEST_F(OtherPlayersTest, AFailedActIsUndoneAndALongAbsenceIsNotMadeUpFor) {
    server.features().acts = {{"count", CountAct}, {"fail", [](Deed& deed) {
                                                        CountAct(deed);
                                                        deed.SaveCity();
                                                        throw Refusal(409, "nothing to do");
                                                    }}};
    server.ActNow(OtherPlayers::firstId, "fail");
    EXPECT_EQ(CountOfActs(server, OtherPlayers::firstId), 0);
    EXPECT_THAT(log.back(), HasSubstr("could not fail: nothing to do"));

    server.features().acts = {{"count", CountAct}};
    server.Tick(Now() + 24 * 3600);
    server.Tick(Now() + 24 * 3600 + 1);
    for (const std::int64_t id : server.otherPlayers().ids())
        EXPECT_EQ(CountOfActs(server, id), 1);
}

// A tick is carried out a step at a time: first the acts that are due, then the reactions that are due once those are
// done, among them what the acts planned. What a reaction plans for the same moment waits for the next tick.
TEST_F(OtherPlayersTest, ATickCarriesOutWhatIsDueAndWhatItsReactionsPlanWaitsForTheNext) {
    server.features().acts = {{"plan", [](Deed& deed) {
                                   if (deed.actor == OtherPlayers::firstId)
                                       deed.sandbox.otherPlayers().Plan(deed.actor, "echo", deed.time);
                               }}};
    server.features().reactions["echo"] = [](Deed& deed) {
        CountAct(deed);
        deed.sandbox.otherPlayers().Plan(deed.actor, "echo", deed.time);
    };
    const int later = Now() + 24 * 3600;
    server.Tick(later);
    EXPECT_EQ(CountOfActs(server, OtherPlayers::firstId), 1);
    server.Tick(later);
    EXPECT_EQ(CountOfActs(server, OtherPlayers::firstId), 2);
    EXPECT_TRUE(server.otherPlayers().IsPlanned("echo", 0));
}

// An act that reads and stores a real player's city while that player's batches are being applied loses nothing.
TEST_F(OtherPlayersTest, NoActFallsIntoTheMiddleOfABatch) {
    const Response signUp = server.Handle({"player/signup", "udid=test&"});
    server.features().acts = {{"gift", [](Deed& deed) {
                                   City host = deed.sandbox.OpenCity(1001);
                                   host.AddToCounter("sandbox.gifts", 1);
                                   deed.sandbox.players().Save(host.data());
                               }}};
    constexpr int rounds = 100;
    std::jthread acting([&] {
        for (int round = 0; round < rounds; ++round)
            server.ActNow(OtherPlayers::firstId);
    });
    for (int round = 1; round <= rounds; ++round) {
        const NetworkEventBatch batch({std::make_shared<NetworkEvent>("OnStressTest", Now(), StringMap(), round)});
        ASSERT_EQ(server.Handle({"event/fire", batch.Write(), SessionOf(signUp)}).code, 200);
    }
    acting.join();
    EXPECT_EQ(server.OpenCity(1001).profile().GetOr("sandbox.gifts"), ToString(rounds));
}

TEST(DataFolder, AnOlderOneIsBroughtUpToDateAndANewerOneRefused) {
    std::string folder = std::filesystem::temp_directory_path() / "marnavo-sandbox-XXXXXX";
    ASSERT_TRUE(mkdtemp(folder.data()));
    const ScopeGuard removing([&] { std::filesystem::remove_all(folder); });
    {
        // What the first sandbox made: its tables, without a schema version.
        Database old(folder + "/sandbox.db");
        Players players(old);
        const Accounts accounts(old);
        const auto city = Decode<LoadData>(ReadFile(MARNAVO_ASSETS_DIR "/sandbox/new.city").value());
        city->name = "Shiraz";
        players.Add(*city);
        EXPECT_EQ(city->id, 1001);
    }
    // The simulated players are stored once, the members of the simulated tribes among them.
    std::size_t others = 0;
    for (int opening = 0; opening < 2; ++opening) {
        Sandbox server({.assetsFolder = MARNAVO_ASSETS_DIR, .dataFolder = folder});
        EXPECT_EQ(server.players().FindByName("Shiraz"), 1001);
        if (opening == 0)
            others = server.otherPlayers().ids().size();
        EXPECT_GT(others, 10u);
        EXPECT_EQ(server.otherPlayers().ids().size(), others);
        EXPECT_EQ(server.players().Ids().size(), others + 1);
        EXPECT_EQ(server.database().Value("PRAGMA user_version"), Any(std::int64_t(SchemaSteps().size())));
    }

    Database(folder + "/sandbox.db").Run("PRAGMA user_version = 99");
    EXPECT_THROW(Sandbox({.assetsFolder = MARNAVO_ASSETS_DIR, .dataFolder = folder}), std::runtime_error);
}

} // namespace
} // namespace marnavo::sandbox
