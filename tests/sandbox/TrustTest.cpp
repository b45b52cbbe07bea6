// What a client that lies about itself, its neighbours or its city gets from the sandbox.

#include "base/ScopeGuard.h"
#include "net/thrift/PlayerRecords.h"
#include "sandbox/SandboxFixture.h"

#include <sys/stat.h>

#include <filesystem>

namespace marnavo::sandbox {
namespace {

using Kind = Limits::Kind;

// Already percent-encoded, because the tests paste it unchanged into form bodies such as
// "email={0}".
constexpr char email[] = "sara%40example.com";

// The word after `lead` in the newest line of the log that has it.
std::string WordAfter(const std::vector<std::string>& log, const std::string& lead) {
    // The search runs from the back, so after several mails or codes the latest one is found.
    const auto line =
        std::ranges::find_if(log.rbegin(), log.rend(), [&](const std::string& each) { return Contains(each, lead); });
    // No matching line gives an empty word, so a caller has to check for that before using the
    // result.
    if (line == log.rend())
        return {};
    // With the lead "its new password is ", a line ending in "its new password is abc, bye" yields
    // "abc". Without a space or comma after the word, find_first_of gives npos and the rest of the
    // line is taken.
    const std::string rest = line->substr(line->find(lead) + lead.size());
    return rest.substr(0, rest.find_first_of(" ,"));
}

// The player's city gets an e-mail address and the password "old-secret" before each test. The
// stranger is a second client of the same server and tries to reach that city with whatever the
// test gives it.
struct AccountTrustTest : SandboxTest {
    AccountTrustTest() {
        EXPECT_EQ(player.Post("player/signin", Format("password=old-secret&email={0}", email)).code, 200);
    }

    // Tries to enter the player's city by its name. The request goes straight to the server and
    // only the status is returned: 200 for the right password, 404 for a wrong one, 429 once the
    // tries are used up.
    int SignIn(const std::string& password) {
        LoginRequestData login = stranger.Login();
        login.name = *player.city->name;
        login.password = password;
        return server.Handle({"player/load", login.Write()}).code;
    }

    // The address goes into the body as it is, so any other address passed here must be
    // percent-encoded too.
    int AskForMail(const std::string& address = email) {
        return stranger.Post("player/forget", "email=" + address).code;
    }

    Client stranger{server};
};

TEST_F(AccountTrustTest, AGamesAccountLeadsToNoCityUnlessTheSandboxIsToldToTrustIt) {
    const std::string account = SocialInfo("google", "g-1", "Sara").Write();
    // The account is linked while it is trusted. The refusal below therefore comes from the option
    // alone and not from an account that the server has never met.
    server.options().trustGamesAccounts = true;
    ASSERT_EQ(player.Post("player/signin", account).code, 200);

    server.options().trustGamesAccounts = false;
    const Response refused = stranger.Post("player/signin", account);
    EXPECT_EQ(refused.code, 403);
    EXPECT_TRUE(refused.body.empty());

    // The very same body works again once the option is back, so the refusal did not undo the
    // link.
    server.options().trustGamesAccounts = true;
    EXPECT_FALSE(Decode<PlayerRecord>(stranger.Post("player/signin", account).body)->photoUrl.empty());
}

TEST_F(AccountTrustTest, ARecoveryMailChangesThePasswordOnlyWhenItsPasswordIsUsed) {
    ASSERT_EQ(AskForMail(), 200);
    EXPECT_EQ(SignIn("old-secret"), 200) << "asking for the mail changed nothing";

    // The mail is read from the server's log, where its text ends up.
    const std::string mailed = WordAfter(log, "its new password is ");
    ASSERT_FALSE(mailed.empty());
    EXPECT_EQ(SignIn(mailed), 200);
    // The order of these tries matters: the old password still worked before the mailed one was
    // first used, and that use is what retires it.
    EXPECT_EQ(SignIn("old-secret"), 404);
    EXPECT_EQ(SignIn(mailed), 200) << "it is the password now, and no longer a code";
}

TEST_F(AccountTrustTest, CodesAndSignInTriesAreLimitedPerAddressAndHour) {
    // Uses up exactly the hour's allowance, so that the next request is the first one over it.
    for (int sent = 0; sent < Limits::PerHour(Kind::codeSent); ++sent)
        ASSERT_EQ(AskForMail(), 200);
    EXPECT_EQ(AskForMail(), 429);
    // Both ways of asking for a code draw on one count for the address, so switching to the other
    // gives no extra mails.
    EXPECT_EQ(stranger.Post("player/requestCode", Format("email={0}", email)).code, 429) << "the same address";
    // A 404 and not a 429 shows that this address has a count of its own, untouched by the
    // requests above.
    EXPECT_EQ(AskForMail("nobody%40example.com"), 404) << "another address";

    for (int tried = 0; tried < Limits::PerHour(Kind::signInTry); ++tried)
        ASSERT_EQ(SignIn(Format("guess{0}", tried)), 404);
    // Even the right password is refused here. If it still worked, guessing could go on past the
    // limit until one guess succeeded.
    EXPECT_EQ(SignIn("old-secret"), 429);

    // One hour on the manual clock is enough to free both counts, that of the mails and that of
    // the sign-in tries.
    clock.Advance(1h);
    EXPECT_EQ(AskForMail(), 200);
    EXPECT_EQ(SignIn("old-secret"), 200);
}

TEST_F(SandboxTest, NamesHoldNoInvisibleOrControlCharacters) {
    // The names are written as a form body carries them, with + for a space. The non-joiner
    // appears in two cases with opposite results, so the letters around it decide, not the
    // character alone.
    const struct {
        const char* name;
        int code;
    } cases[] = {
        {"Sara%E2%80%8BKhan", 400},           // zero-width space
        {"%E2%80%AEnaraS", 400},              // right-to-left override
        {"Sara%0AKhan", 400},                 // line break
        {"Sara%00", 400},                     // NUL
        {"Sa%E2%80%8Cra", 400},               // a non-joiner between Latin letters
        {"%FF%FE", 400},                      // no UTF-8
        {"%D8%B4%DB%8C%E2%80%8C%D8%B1", 200}, // a non-joiner in a Persian word
        {"Sara+Khan", 200},
    };
    // The NUL case is still the three characters %00 at this point, so building a std::string from
    // the C string does not cut it short.
    for (const auto& [name, code] : cases)
        EXPECT_EQ(player.Post("player/signin", std::string("name=") + name).code, code) << name;
}

TEST_F(SandboxTest, OnlyASignedInPlayerSendsLogsAndOnlySoManyAndSoLarge) {
    const std::string bundle = "\x1F\x8B" + std::string(100, 'x');
    // Sent to the server directly, without the player's session, hence 401 and not a complaint
    // about the content.
    EXPECT_EQ(server.Handle({"v1/upload", bundle}).code, 401);
    // 5 << 20 is 5,242,880 bytes, and the bundle in front of them takes the body just past 5 MiB.
    EXPECT_EQ(player.Post("v1/upload", bundle + std::string(5 << 20, 'x')).code, 413);
    // The whole allowance is still there after the two refusals above, so a refused upload does
    // not count towards it.
    for (int sent = 0; sent < Limits::PerHour(Kind::upload); ++sent)
        ASSERT_EQ(player.Post("v1/upload", bundle).code, 200);
    EXPECT_EQ(player.Post("v1/upload", bundle).code, 429);
}

TEST_F(SandboxTest, ABatchOutOfTurnIsRefusedWhole) {
    for (int count = 0; count < 3; ++count)
        player.Add("OnStressTest", {});
    std::vector<std::shared_ptr<NetworkEvent>>& events = player.batch->events;
    // Moves the third event to the front: 1, 2, 3 becomes 3, 1, 2. Nothing of it may be applied,
    // although the first two still follow each other.
    std::ranges::rotate(events, events.begin() + 2);
    EXPECT_EQ(player.Fire(), 409);
    EXPECT_TRUE(server.appliedEvents().empty());

    // The refused events are still in the batch. Sorting them by sequence number and firing again
    // sends the same three, which shows that the refusal used up none of their numbers.
    std::ranges::sort(events, {}, [](const auto& event) { return event->sequenceNumber; });
    EXPECT_EQ(player.Fire(), 200);
    EXPECT_EQ(server.appliedEvents().size(), 3u);
}

TEST_F(SandboxTest, PricesAndWaitsComeFromTheRulesAndTheSandboxsClock) {
    // Without flour, milk and sesame, a fatir lacks six gems' worth of goods.
    const auto stored = server.players().Load(player.city->id);
    for (const ResourceType lacking : {ResourceType::flour, ResourceType::milk, ResourceType::sesame})
        stored->storage.Set(static_cast<int>(lacking), 0);
    server.players().Save(*stored);
    // Gives the mill a product in its queue, which one of the cheats below then tries to finish
    // without paying.
    player.Produce(player.Factory(MapElementType::mill), 0, "flour");
    ASSERT_EQ(player.Fire(), 200);
    player.Load();
    // Keeps the city as it was before the cheats, for comparison with the one loaded after them.
    // The references to buildings below are also taken after this load, so that their ids and
    // queues are current.
    const auto before = player.city;
    const FactoryData& mill = player.Factory(MapElementType::mill);

    const std::string millId = ToString(*mill.baseData->id2);
    const FactoryData& bakery = player.Factory(MapElementType::bakery);
    const StringMap fatir{{"product", "fatir"},
                          {"queueId", ToString(bakery.productLine[0]->id)},
                          {"buildingId", ToString(*bakery.baseData->id2)}};
    // Adds the fatir order to a payment. The payment is passed by value, so each cheat gets its
    // own map and differs only in how it claims to pay.
    const auto paying = [&](StringMap payment) {
        for (const auto& [name, value] : fatir)
            payment.Set(name, value);
        return payment;
    };
    const std::vector<std::shared_ptr<BuildingData>>& supports = *player.city->supports;
    // The first star dereferences the iterator and the second the shared pointer, so the city must
    // have a trade centre among its supports.
    const BuildingData& market = **std::ranges::find_if(
        supports, [](const auto& building) { return building->type == static_cast<int>(MapElementType::tradeCenter); });
    const StringMap newMill{{"buildingId", "-1"}, {"building", "mill"}, {"x", "46"}, {"y", "28"}};
    // Each row carries a lie of its own. The first mill is dated 0 instead of now, and the
    // coordinates off the map are the two ends of a 32-bit int, where adding a building's size
    // could overflow. Five gems are one short of the fatir's price of six, while the video row
    // claims all six as gained from a video.
    const struct {
        const char* cheat;
        const char* type;
        StringMap parameters;
        int time;
    } cheats[] = {
        {"a building begun at the epoch", "OnCreateStarted", newMill, 0},
        {"an event from the future", "OnStressTest", {}, Now() + 60},
        {"a building off the map",
         "OnCreateStarted",
         {{"buildingId", "-2"}, {"building", "mill"}, {"x", "2147483647"}, {"y", "-2147483648"}},
         Now()},
        {"a mill that sticks out of the map", "OnMove", {{"buildingId", millId}, {"x", "94"}, {"y", "0"}}, Now()},
        {"a mill on the bakery",
         "OnCreateStarted",
         {{"buildingId", "-3"},
          {"building", "mill"},
          {"x", ToString(static_cast<int>(bakery.baseData->x))},
          {"y", ToString(static_cast<int>(bakery.baseData->y))}},
         Now()},
        {"a product finished for nothing",
         "OnCreateProductFinished",
         {{"buildingId", millId}, {"queueId", ToString(mill.productLine[0]->id)}, {"gems", "0"}},
         Now()},
        {"goods for too few gems", "OnCreateProductStarted", paying({{"gems", "5"}}), Now()},
        {"goods for a video", "OnCreateProductStarted", paying({{"gems", "0"}, {"videoGemsGained", "6"}}), Now()},
        {"a free offer",
         "OnSystemBuy",
         {{"buildingId", ToString(*market.id2)},
          {"product", "wheat"},
          {"count", "10"},
          {"costType", "money"},
          {"costAmount", "0"}},
         Now()},
    };
    // Every cheat is fired separately, so that one refusal cannot hide that another cheat would
    // have been accepted. The label tells which one got through.
    for (const auto& [cheat, type, parameters, time] : cheats) {
        player.Add(type, parameters, time);
        EXPECT_EQ(player.Fire(), 409) << cheat;
    }
    // Loads what the server holds, since a 409 alone would not prove that gems, money, goods and
    // buildings stayed as they were.
    player.Load();
    EXPECT_EQ(player.city->pearl, before->pearl);
    EXPECT_EQ(player.city->money, before->money);
    EXPECT_EQ(*player.city->storage, *before->storage);
    EXPECT_EQ(player.city->factories.size(), before->factories.size());
}

// The client moves no fixed element, such as the highway, and puts nothing where another element stands.
TEST_F(SandboxTest, AMoveOfAFixedElementOrOntoAnotherIsRefused) {
    // Looks through the supports and decorations first and falls back to the factories, where the
    // mill and the bakery are found. It reads player.city at the time of the call, so after a load
    // it returns the reloaded building.
    const auto first = [&](MapElementType kind) -> std::shared_ptr<BuildingData> {
        for (const auto* list : {&player.city->supports, &player.city->decorations})
            for (const auto& building : **list)
                if (building->type == static_cast<int>(kind))
                    return building;
        return player.Factory(kind).baseData;
    };
    const auto highway = first(MapElementType::fixedBlock);
    const auto mill = first(MapElementType::mill);
    const auto bakery = first(MapElementType::bakery);
    // The width comes from the rules that the server applies to this city, so the test follows a
    // change of the bakery's size.
    const int bakeryWidth = server.OpenCity(player.city->id).Attribute("bakery", "tileX").AsInt();
    const auto move = [&](const BuildingData& building, int x, int y) {
        player.Add("OnMove", {{"buildingId", ToString(*building.id2)}, {"x", ToString(x)}, {"y", ToString(y)}});
        return player.Fire();
    };
    EXPECT_EQ(move(*highway, highway->x + 1, highway->y), 409);
    EXPECT_EQ(move(*mill, bakery->x, bakery->y), 409);
    // The last column that the bakery covers: at x = 10 with a width of 3 it covers 10 to 12, and
    // 10 + 3 - 1 is 12. A check of the corner tile alone would let this pass.
    EXPECT_EQ(move(*mill, bakery->x + bakeryWidth - 1, bakery->y), 409) << "a column of the bakery";
    // The mill's own tiles must not count as taken, or a building that is picked up and put back
    // would be refused.
    EXPECT_EQ(move(*mill, mill->x, mill->y), 200) << "put back where it stood";

    const auto place = [](const auto& building) { return std::pair<int, int>(building->x, building->y); };
    // After this load the pointers taken earlier still hold the old positions, which are compared
    // with those that the server stored.
    player.Load();
    EXPECT_EQ(place(first(MapElementType::fixedBlock)), place(highway));
    EXPECT_EQ(place(first(MapElementType::mill)), place(mill));
}

TEST_F(SandboxTest, AnEventMayNotBeDatedBeforeTheLoad) {
    // Puts an hour between the first load and the next. An event dated a minute ago is then later
    // than the first load, so only the latest load can be the reason to refuse it.
    clock.Advance(1h);
    player.Load();
    player.Add("OnStressTest", {}, Now() - 60);
    EXPECT_EQ(player.Fire(), 409);
    player.Add("OnStressTest", {}, Now() - 5);
    EXPECT_EQ(player.Fire(), 200) << "the client's clock may be a little behind";
}

TEST_F(SandboxTest, TheVideosOfADayAreCounted) {
    const FactoryData& grocery = player.Factory(MapElementType::grocery);
    player.Produce(grocery, 0, "vinegar");
    const StringMap halving{{"buildingId", ToString(*grocery.baseData->id2)},
                            {"queueId", ToString(grocery.productLine[0]->id)},
                            {"isVideoAdCompleted", "true"}};
    // The day's allowance is read from the city's rules, and the loop uses it up in one batch.
    const int perDay = server.OpenCity(player.city->id).Attribute("adsController", "numberOfShow").AsInt();
    for (int watched = 0; watched < perDay; ++watched)
        player.Add("OnFactoryRewardedAdsViewed", halving);
    ASSERT_EQ(player.Fire(), 200);
    EXPECT_EQ(player.Post("ads/canWatchAnyMoreVideoAdsToday", "").code, 403);
    // The start of the next UTC day in seconds. For Now() = 100000 this is 100000 - 13600 + 86400
    // = 172800.
    const int tomorrow = Now() - Now() % 86400 + 86400;
    EXPECT_EQ(player.Post("ads/getNextTimeSkipVideoAdsTime", "").body, Format(R"({{"nextVideoAt":"{0}"}})", tomorrow));
    // The event is refused as well, so a client that ignores the answers above still gains
    // nothing.
    player.Add("OnFactoryRewardedAdsViewed", halving);
    EXPECT_EQ(player.Fire(), 409);

    clock.Advance(24h);
    EXPECT_EQ(player.Post("ads/canWatchAnyMoreVideoAdsToday", "").code, 200);
}

TEST_F(SandboxTest, TheTutorialsGiftIsGivenOnce) {
    // Must be set before the newcomer is created, because a client has its city as soon as it is
    // constructed.
    server.options().city = "new";
    Client newcomer(server);
    for (int round = 0; round < 2; ++round)
        for (const char* step : {"gift_dialog", "farewell_dialog"})
            newcomer.Add("OnTrainingProceed", {{"step", step}});
    // This step alone causes the 409. The steps ahead of it in the batch keep their effect, as the
    // checks after the load show.
    newcomer.Add("OnTrainingProceed", {{"step", "no_such_step"}});
    EXPECT_EQ(newcomer.Fire(), 409);
    // The client's own count is still the one from before the batch. Two rounds that both paid
    // would make the difference 10 instead of 5.
    const int gems = newcomer.city->pearl;
    newcomer.Load();
    EXPECT_EQ(newcomer.city->pearl, gems + 5);
    EXPECT_EQ(*newcomer.city->tutorStep, "farewell_dialog");
}

// Each line tells of what another reader of the database can already see.
TEST(SandboxFiles, ALineIsLoggedOnceItsChangeIsStoredAndTheFilesAreTheUsersAlone) {
    ManualClock clock;
    std::string folder = std::filesystem::temp_directory_path() / "marnavo-sandbox-XXXXXX";
    // mkdtemp replaces the X characters in the string itself, so folder holds the real path from
    // here on.
    ASSERT_TRUE(mkdtemp(folder.data()));
    // Runs even when an assertion ends the test early. It is declared before the server and the
    // reader, so they are destroyed first and have let go of their files by then.
    const ScopeGuard removing([&] { std::filesystem::remove_all(folder); });
    // Opens the folder to others on purpose: mkdtemp already creates it as 0700, and the check
    // below would otherwise pass without the server doing anything.
    chmod(folder.c_str(), 0755);

    // Stays empty until the server has created the database, so the log callback skips the lines
    // written before that. It is a second connection and therefore sees only what has been
    // committed.
    std::optional<Database> reader;
    std::int64_t playerId = 0;
    std::vector<std::int64_t> storedWhenLogged;
    Sandbox server(
        {.assetsFolder = MARNAVO_ASSETS_DIR,
         .dataFolder = folder,
         .city = "grown",
         .log = [&](const std::string& line) {
             if (reader && Contains(line, "applied"))
                 storedWhenLogged.push_back(
                     Decode<LoadData>(
                         reader->Value("SELECT city FROM players WHERE id = ?", {playerId}).As<std::string>())
                         ->lastSequenceNumber);
         }});
    Client player(server);
    playerId = player.city->id;
    reader.emplace(folder + "/sandbox.db");
    player.Add("OnStressTest", {});
    ASSERT_EQ(player.Fire(), 200);
    // Exactly one line reports the event, and at that moment the stored city already carried the
    // client's latest sequence number.
    EXPECT_EQ(storedWhenLogged, std::vector<std::int64_t>{player.sequence});

    // Makes the server write into its logs folder, so that there is a file whose mode can be
    // checked.
    ASSERT_EQ(player.Post("v1/upload", "\x1F\x8B" + std::string(10, 'x')).code, 200);
    const auto mode = [](const std::string& path) {
        struct stat status{};
        stat(path.c_str(), &status);
        return status.st_mode & 0777;
    };
    EXPECT_EQ(mode(folder), 0700u);
    EXPECT_EQ(mode(folder + "/sandbox.db"), 0600u);
    EXPECT_EQ(mode(folder + "/logs"), 0700u);
    for (const auto& file : std::filesystem::directory_iterator(folder + "/logs"))
        EXPECT_EQ(mode(file.path()), 0600u) << file.path();
}

} // namespace
} // namespace marnavo::sandbox
