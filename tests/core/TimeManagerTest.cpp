/*
 * Checks that game time follows the server, and that countdowns, validation and the inactivity
 * watcher keep to it as the test plays time forward. The fixture's server answers with a clock
 * three hours behind the device, so a result shows which of the two was used. Start creates the
 * manager and leaves time for the first answer.
 */
#include "core/time/TimeManager.h"

#include "core/time/InactivityWatcher.h"
#include "core/time/TimeManagerCore.h"
#include "net/thrift/EventRecords.h"
#include "support/BareGameTest.h"

namespace marnavo {
namespace {

using testing::ElementsAre;

class TimeManagerTest : public BareGameTest {
protected:
    // Large enough that the device's time can't pass for the server's within the tolerance of one
    // second.
    static constexpr int serverLead = -3 * 3600;

    TimeManagerTest() {
        server.answer = [](const HttpRequest&) {
            NetworkResultData reply;
            reply.serverTime = static_cast<int>(Clock::UnixSeconds()) + serverLead;
            return ScriptedServer::Reply{{.code = 200, .body = reply.Write()}};
        };
    }

    TimeManager& Start() {
        auto& time = Create<TimeManager>();
        Play(0.1s);
        return time;
    }

    // The handler writes into the caller's vector, which has to outlive the countdown.
    static Countdown::Handler RecordIn(std::vector<int>& remainders) {
        return [&remainders](int remaining, int, int) { remainders.push_back(remaining); };
    }
};

TEST_F(TimeManagerTest, TheServersTimeCountsWhateverTheDeviceSays) {
    Start();
    EXPECT_NEAR(TimeManagerCore::UtcNowTimestamp(), Clock::UnixSeconds() + serverLead, 1);
    EXPECT_NEAR(TimeManager::GetRemaining(Clock::UnixSeconds() + serverLead + 90), 90, 1);
}

TEST_F(TimeManagerTest, ASlowOrGarbledAnswerIsAskedForAgain) {
    Configure("<http_request_timeout_initial>15</http_request_timeout_initial>");
    // The good answer is copied before it is replaced. The first reply comes 9 seconds late, the
    // second is unreadable and the third is right.
    server.answer = [&, good = server.answer](const HttpRequest& request) {
        ScriptedServer::Reply reply = good(request);
        if (server.requests.size() == 1)
            reply.delay = 9s;
        if (server.requests.size() == 2)
            reply.response.body = "\xFF\xFF";
        return reply;
    };
    Start();
    Play(10s);
    EXPECT_EQ(server.requests.size(), 2u);
    // Until a good answer arrives the device's time is used.
    EXPECT_EQ(TimeManagerCore::UtcNowTimestamp(), Clock::UnixSeconds());
    Play(4s);
    EXPECT_NEAR(TimeManagerCore::UtcNowTimestamp(), Clock::UnixSeconds() + serverLead, 1);
}

TEST_F(TimeManagerTest, EachCallerHasACountdownOfItsOwn) {
    TimeManager& time = Start();
    Object first;
    Object second;
    auto shortLived = std::make_unique<Object>();
    std::vector<int> stopping, running, abandoned;
    time.StartCountdown(&first, 2, RecordIn(stopping));
    // A length of 5 with 3 already gone starts at 2. This one runs on below zero, where the first
    // stops.
    time.StartCountdown(&second, 5, RecordIn(running), false, 3);
    time.StartCountdown(shortLived.get(), 9, RecordIn(abandoned));
    // The countdown ends with its object, so only the immediate 9 is recorded.
    shortLived.reset();
    Play(4s);
    EXPECT_THAT(stopping, ElementsAre(2, 1, 0));
    EXPECT_THAT(running, ElementsAre(2, 1, 0, -1, -2));
    EXPECT_THAT(abandoned, ElementsAre(9));
}

TEST_F(TimeManagerTest, AnObjectsSecondCountdownReplacesItsFirst) {
    Start();
    auto& object = Create<QovrelObject>();
    std::vector<int> remainders;
    object.StartCountdown(9, RecordIn(remainders));
    object.StartCountdown(2, RecordIn(remainders));
    // A negative length neither reports anything nor stops the running countdown of 2.
    object.StartCountdown(-1, RecordIn(remainders));
    Play(4s);
    EXPECT_THAT(remainders, ElementsAre(9, 2, 1, 0));
    EXPECT_FALSE(object.countdownStarted());
}

TEST_F(TimeManagerTest, AValidationAfterAPauseWaitsForTheServer) {
    Start();
    engine.world().NotifyPause(true);
    Play(40s);
    // Asked for during the pause, the validation is still open right after it and ends once the
    // server has answered.
    const Task<bool> trusted = TimeManagerCore::ValidateTime();
    engine.world().NotifyPause(false);
    EXPECT_FALSE(trusted.done());
    Play(0.2s);
    EXPECT_TRUE(trusted.result());
}

TEST_F(TimeManagerTest, InactivityCountsFromTheLastActivity) {
    int timeouts = 0;
    InactivityWatcher watcher(5s, [&] { ++timeouts; });
    watcher.NotifyActivity();
    Play(1s);
    watcher.NotifyActivity();
    // By now 5.9 seconds have passed since the first activity but 4.9 since the second, so nothing
    // is due.
    Play(4.9s);
    EXPECT_EQ(timeouts, 0);
    Play(10s);
    // The 10 further seconds would hold two periods, yet the watcher reports once.
    EXPECT_EQ(timeouts, 1);
}

} // namespace
} // namespace marnavo
