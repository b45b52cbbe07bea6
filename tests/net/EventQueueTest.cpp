/*
 * Follows the game's events from AddEvent to the server, through waiting, batching, refusal, lost
 * connections, restarts and clock changes. Each test marks its events, breaks the network or the
 * clock in one way, plays some time and compares two lists: what the server applied and what the
 * client still keeps in its recovery batch. Together they show that an event is neither lost nor
 * applied twice, and that order is kept. Most tests settle the queue first, so that the events of
 * the start do not mix with their own.
 */
#include "core/UserPrefs.h"
#include "engine/scene/World.h"
#include "model/Player.h"
#include "net/NetworkManager.h"
#include "session/UserManager.h"
#include "support/FaultyNetworkTest.h"

namespace marnavo {
namespace {

using testing::ElementsAre;

class EventQueueTest : public FaultyNetworkTest {
protected:
    // An event that the sandbox accepts and that changes nothing.
    static void Add(const std::string& mark, bool instant = false) {
        NetworkManager::instance()->AddEvent("OnStressTest", {{"mark", mark}}, instant);
    }

    void StartAndSettle() {
        Start();
        SendEvents();
    }

    // The game also sends events of its own, so only those with a mark are counted, in the order
    // in which the server applied them.
    std::vector<std::string> Applied() {
        std::vector<std::string> marks;
        for (const NetworkEvent& event : server().appliedEvents())
            if (event.parameters.contains("mark"))
                marks.push_back(event.parameters.at("mark"));
        return marks;
    }

    // Reads the saved recovery batch, which is what a restart would have to go on from. An event
    // leaves it once the server has accepted it.
    static std::vector<std::string> Stored() {
        std::vector<std::string> marks;
        const auto batch = UserManager::GetRecoveryBatch();
        for (const auto& event : batch->events)
            if (event->parameters.contains("mark"))
                marks.push_back(event->parameters.at("mark"));
        return marks;
    }
};

TEST_F(EventQueueTest, EventsWaitForThePeriodUnlessSomethingHurriesThem) {
    Launch();
    WaitUntil("the main scene", [] { return NetworkManager::instance() != nullptr; });
    // The manager exists before loading is finished, but an event added now is dropped: it turns
    // up in neither list below.
    Add("too early");
    WaitUntilLoaded();
    Add("a");
    Play(1s);
    // After one second the event is already saved though not yet sent, so a crash in between would
    // not lose it.
    EXPECT_THAT(Stored(), ElementsAre("a"));
    Play(5s);
    EXPECT_THAT(Applied(), ElementsAre("a"));
    EXPECT_THAT(Stored(), ElementsAre());

    const std::function<void()> hurries[] = {
        [] { Add("instant", true); },
        [] { NetworkManager::instance()->RequestAgileFlushStart(); },
        [] { World::current().NotifyPause(true); },
    };
    for (const auto& hurry : hurries) {
        Add("waiting");
        hurry();
        // Much shorter than the period, so an empty store means that the hurry did the sending.
        Play(0.2s);
        EXPECT_THAT(Stored(), ElementsAre());
    }
}

// A screen pushed again before it heard that it closed asks again, and is closed once.
TEST_F(EventQueueTest, AHolderOfTheAgileFlushHoldsOneTokenHoweverOftenItAsksAndGivesItBackOnce) {
    StartAndSettle();
    NetworkManager& manager = *NetworkManager::instance();
    ASSERT_FALSE(manager.agileFlushingEnabled());
    // An empty Guid stands for holding nothing. Hold fills it in only when it is empty, and
    // Release empties it again, which makes repeated calls of either harmless.
    Guid token;
    NetworkManager::HoldAgileFlush(token);
    const Guid held = token;
    NetworkManager::HoldAgileFlush(token);
    EXPECT_NE(held, Guid{});
    EXPECT_EQ(token, held);
    EXPECT_TRUE(manager.agileFlushingEnabled());

    NetworkManager::ReleaseAgileFlush(token);
    EXPECT_EQ(token, Guid{});
    EXPECT_FALSE(manager.agileFlushingEnabled()) << "no second token is left behind";
    NetworkManager::ReleaseAgileFlush(token);
    EXPECT_FALSE(Logged("was not found"));
}

TEST_F(EventQueueTest, ABatchCarriesTheBalanceAfterPaymentAndNewsOfTheOneBefore) {
    StartAndSettle();
    Add("a", true);
    Play(0.2s);
    Add("b", true);
    // The payment comes after the event was queued, yet the batch must show the balance after it:
    // the player's state is taken when the batch is sent.
    Player::instance()->AddMoney(-7, Player::Reason::Unknown);
    Play(0.2s);

    const auto batch = Decode<NetworkEventBatch>(network().requests.back().body);
    const NetworkEvent& event = *batch->events.front();
    EXPECT_EQ(batch->playerCurrentState->money, Player::instance()->money());
    EXPECT_EQ(event.parameters.at("cct"), ToString(event.timestamp));
    // The event also carries the sequence number before its own and the answer that the earlier
    // batch received.
    EXPECT_EQ(event.parameters.at("seqNum"), ToString(event.sequenceNumber - 1));
    EXPECT_EQ(event.parameters.at("response"), "OK");
}

TEST_F(EventQueueTest, ARefusedBatchComesBackAsTheRecoveryBatch) {
    StartAndSettle();
    AllowError("Received logical error Conflict");
    Break("event/fire", {.code = 409});
    Add("refused", true);
    WaitForText("did not accept your last moves");
    Mend();
    Add("later", true);
    Play(1s);
    // The network works again, but the later event lines up behind the refused one and neither is
    // sent until the player reloads.
    EXPECT_THAT(Stored(), ElementsAre("refused", "later"));

    Retry("Not saved");
    EXPECT_THAT(Applied(), ElementsAre("refused", "later"));
    EXPECT_THAT(Stored(), ElementsAre());
}

// However many events wait, a batch carries no more than the server takes, and the rest follow at once.
TEST_F(EventQueueTest, ALongQueueGoesOutInBatchesThatTheServerTakes) {
    StartAndSettle();
    std::vector<std::string> marks;
    // Twenty more than one batch may hold, so at least two requests are needed, and the marks are
    // numbered to show that the order survives the split.
    for (std::size_t added = 0; added < NetworkEventBatch::mostEvents + 20; ++added)
        Add(marks.emplace_back(ToString(added)));
    Play(0.5s);
    EXPECT_EQ(Applied(), marks);
    EXPECT_THAT(Stored(), ElementsAre());
    std::size_t batches = 0;
    for (const HttpRequest& request : network().requests)
        if (request.url.ends_with("event/fire")) {
            EXPECT_LE(Decode<NetworkEventBatch>(request.body)->events.size(), NetworkEventBatch::mostEvents);
            ++batches;
        }
    EXPECT_GE(batches, 2u);
}

TEST_F(EventQueueTest, ABatchThatFailedGoesAgainAheadOfTheNextEvent) {
    StartAndSettle();
    AllowError("FlushBatchList failed");
    Break("event/fire", {.code = 502});
    Add("a", true);
    Play(3s);
    Mend();
    Play(6s);
    // Six seconds on a working network do not send the failed batch by themselves; the next
    // instant event sets it off and goes behind it.
    EXPECT_THAT(Applied(), ElementsAre());
    Add("b", true);
    Play(0.2s);
    EXPECT_THAT(Applied(), ElementsAre("a", "b"));
}

TEST_F(EventQueueTest, AKillWhileABatchIsOnItsWayLosesAndDoublesNothing) {
    StartAndSettle();
    network().latency = 2s;
    Add("sent", true);
    // Long enough for the batch to leave, but well within the latency of two seconds, so the game
    // is killed without knowing the answer. After the restart "sent" must still be applied exactly
    // once.
    Play(0.2s);
    Add("waiting");
    Kill();
    network().latency = 0s;
    Start();
    Add("next");
    SendEvents();
    EXPECT_THAT(Applied(), ElementsAre("sent", "waiting", "next"));
}

TEST_F(EventQueueTest, AGarbledAnswerToABatchReloads) {
    StartAndSettle();
    AllowError("Failed to deserialized thrift data");
    Break("event/fire", garbled);
    Add("a", true);
    Retry("Not saved");
}

TEST_F(EventQueueTest, AClockThatJumpsRefusesEventsUntilTheReload) {
    StartAndSettle();
    AllowError("TimeDifferenceViolation");
    clock().JumpWallClock(4s);
    Add("tolerated");
    // The jumps add up: 4 seconds are tolerated, 10 are not. The reload takes the time anew, after
    // which events are accepted again.
    clock().JumpWallClock(6s);
    Add("refused");
    Retry("Check your clock", "confirmList_Popup");
    Add("trusted again");
    SendEvents();
    EXPECT_THAT(Applied(), ElementsAre("tolerated", "trusted again"));

    // A clock set back is noticed as well, and without a new event to prompt the check.
    clock().JumpWallClock(-1h);
    Retry("Check your clock", "confirmList_Popup");
}

TEST_F(EventQueueTest, AClockThatWasSetDuringAPauseIsNoticedOnResume) {
    StartAndSettle();
    AllowError("TimeDifferenceViolation");
    World::current().NotifyPause(true);
    Play(1s);
    // The sandbox shares the device's clock, so it is the sandbox's answer that has to move.
    NetworkResultData time;
    time.serverTime = static_cast<int>(Clock::UnixSeconds()) - 15;
    Break("event/timesync", {.code = 200, .body = time.Write()});
    World::current().NotifyPause(false);
    // Added right after the resume, before any frame has brought the server's time, and still it
    // must not be applied.
    Add("refused");
    Retry("Check your clock", "confirmList_Popup");
    EXPECT_TRUE(Logged("Reason=TimeDiffDeltaViolation"));
    EXPECT_THAT(Applied(), ElementsAre());
}

TEST_F(EventQueueTest, AServerThatNeverTellsTheTimeEndsInThePopup) {
    AllowError("TimeDifferenceViolation");
    // Broken before the launch, so the game never gets a usable time and loading itself has to end
    // in the popup.
    Break("event/timesync", garbled);
    Launch();
    Retry("Check your clock", "confirmList_Popup");
}

} // namespace
} // namespace marnavo
