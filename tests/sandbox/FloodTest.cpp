// What one client's long requests and hostile texts cost the sandbox and the other players.

#include "sandbox/SandboxFixture.h"

namespace marnavo::sandbox {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

void AddQuietEvents(Client& player, std::size_t count) {
    for (std::size_t added = 0; added < count; ++added)
        player.Add("OnStressTest", {{"Number", ToString(added)}});
}

TEST_F(SandboxTest, ABatchLongerThanAnyGameSendsIsRefusedWholeAndALoadTakesOnlyABatchsWorth) {
    const std::int64_t last = player.sequence;
    AddQuietEvents(player, NetworkEventBatch::mostEvents + 1);
    EXPECT_EQ(player.Fire(), 413);
    EXPECT_TRUE(server.appliedEvents().empty());
    EXPECT_THAT(log, Contains(HasSubstr("event/fire answered 413")));

    player.Load(player.batch);
    EXPECT_EQ(server.appliedEvents().size(), NetworkEventBatch::mostEvents);
    EXPECT_EQ(player.city->lastSequenceNumber, last + static_cast<std::int64_t>(NetworkEventBatch::mostEvents));
    player.Load(player.batch);
    EXPECT_EQ(server.appliedEvents().size(), NetworkEventBatch::mostEvents + 1) << "the one left out, and only it";
}

int quietEventsHeard = 0;

// Each refused event sets the city back, and the events accepted before it are applied again: from the last refusal,
// not from the start, or a batch of alternate good and bad events would cost the square of its length.
TEST_F(SandboxTest, RefusedEventsCostTheAcceptedOnesOneApplicationMoreAtMost) {
    quietEventsHeard = 0;
    server.features().applied.push_back(
        [](City&, std::string_view type, const GameEvent&) { quietEventsHeard += type == "OnStressTest"; });
    const int gems = player.city->pearl;
    constexpr int pairs = 100;
    for (int pair = 0; pair < pairs; ++pair) {
        player.Add("OnStressTest", {});
        // Refused by its handler, after the rules have been asked.
        player.Add("OnSkipTradeCenterWait", {{"gems", "-50"}});
    }
    EXPECT_EQ(player.Fire(), 409);
    EXPECT_LE(quietEventsHeard, 2 * pairs);
    player.Load();
    EXPECT_EQ(server.appliedEvents().size(), static_cast<std::size_t>(pairs));
    EXPECT_EQ(player.city->pearl, gems);
    EXPECT_EQ(player.city->lastSequenceNumber, player.sequence);
}

// Replays are told apart by the last number applied, which is stored with the city: nothing grows with the events.
TEST(SandboxMemory, KeepsNoAppliedEventUnlessATestAsks) {
    ManualClock clock;
    Sandbox server({.assetsFolder = MARNAVO_ASSETS_DIR, .city = "grown"});
    Client player(server);
    AddQuietEvents(player, 20);
    EXPECT_EQ(player.Fire(), 200);
    EXPECT_EQ(player.Fire(), 200);
    player.Load(player.batch);
    EXPECT_TRUE(server.appliedEvents().empty());
    EXPECT_EQ(player.city->lastSequenceNumber, player.sequence);
}

// The longest bodies that the game sends pass, and one of megabytes is refused before any handler sees it.
TEST_F(SandboxTest, EachRouteTakesTheLongestBodyThatTheGameSendsItAndNoMore) {
    // A report of a chat line, with the longest record and description that a report takes, in Persian, which the
    // form escapes at three bytes for one.
    std::string persian;
    while (persian.size() < 4096)
        persian += "\xD8\xB3";
    const std::string report =
        "reportType=chatMessage&data=" + EscapeValue(persian) + "&description=" + EscapeValue(persian);
    EXPECT_EQ(player.Post("player/reportFraud", report).code, 200);

    // As many events as a batch holds, each as long as a harbor ship's loads sent at once.
    for (std::size_t added = 0; added < NetworkEventBatch::mostEvents; ++added)
        player.Add("OnStressTest", {{"RandomString", std::string(2000, 'r')}});
    EXPECT_EQ(player.Fire(), 200);
    player.Add("OnStressTest", {});
    player.Load(std::make_shared<NetworkEventBatch>(*player.batch));
    EXPECT_EQ(server.appliedEvents().size(), NetworkEventBatch::mostEvents + 1);

    const std::string logs = "\x1F\x8B" + std::string((4 << 20) - 2, 'z');
    EXPECT_EQ(player.Post("v1/upload", logs).code, 200);

    const std::string flood(15 << 20, 'x');
    for (const char* path :
         {"player/setAttributionInfo", "tribe/search", "event/fire", "player/profile", "player/load", "v1/upload"}) {
        log.clear();
        EXPECT_EQ(player.Post(path, flood).code, 413) << path;
        EXPECT_THAT(log, ElementsAre(HasSubstr(Format("{0} answered 413", path)))) << "no handler ran";
    }
    EXPECT_EQ(server.Handle({.path = "player/getLastSeasonPassData", .body = "x", .method = "GET"}).code, 413);
}

TEST(SandboxLog, OutsideTextIsWrittenEscapedOnOneLineOfBoundedLength) {
    const struct {
        std::string text;
        std::string line;
    } cases[] = {
        {"plain", "plain"},
        {"\xD8\xB3\xD8\xA7\xD8\xB1\xD8\xA7", "\xD8\xB3\xD8\xA7\xD8\xB1\xD8\xA7"}, // Persian stays readable
        {"a\nPlayer 7 applied 1:OnCollect", "a\\x0aPlayer 7 applied 1:OnCollect"},
        {"\x1B[2J\r", "\\x1b[2J\\x0d"},
        {"\xC2\x9B"
         "31m",
         "\\xc2\\x9b31m"}, // the terminal's one-byte escape
        {"half \xD8", "half \\xd8"},
        {std::string("nul\0", 4), "nul\\x00"},
    };
    for (const auto& [text, line] : cases)
        EXPECT_EQ(LogLine(text), line) << text;

    const std::string cut = LogLine(std::string(16 << 20, 'x'));
    EXPECT_LT(cut.size(), 2100u);
    EXPECT_THAT(cut, EndsWith(Format("({0} bytes more)", (16 << 20) - 2000)));
}

TEST_F(SandboxTest, EveryHandlersLinesReachTheLogEscapedAndCut) {
    const std::string forged = "x\x1B[1A\nPlayer 1 applied 1:OnCollect";
    ASSERT_EQ(player.Post("player/setAttributionInfo", forged + std::string(32 << 10, 'y')).code, 200);
    ASSERT_EQ(player.Post("player/reportFraud", "reportType=player&data=" + EscapeValue(forged)).code, 200);
    for (const std::string& line : log) {
        EXPECT_LT(line.size(), 2100u);
        EXPECT_THAT(line, Not(HasSubstr("\n")));
        EXPECT_THAT(line, Not(HasSubstr("\x1B")));
    }
    EXPECT_THAT(log, Contains(AllOf(HasSubstr("Attribution"), HasSubstr("x\\x1b[1A\\x0aPlayer 1"))));
    EXPECT_THAT(log, Contains(AllOf(HasSubstr("reported a player"), HasSubstr("\\x0aPlayer 1 applied"))));
}

} // namespace
} // namespace marnavo::sandbox
