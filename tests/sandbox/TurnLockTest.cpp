#include "sandbox/TurnLock.h"

#include <gmock/gmock.h>

#include <thread>

namespace marnavo::sandbox {
namespace {

using testing::ElementsAre;

void AwaitWaiting(TurnLock& turns, int count) {
    while (turns.waiting() < count)
        std::this_thread::yield();
}

// The world's tick takes the lock again right after each of its steps: a request that waits meanwhile goes first,
// and those that wait go in the order in which they came.
TEST(TurnLock, WhoWaitsGoesBeforeTheHolderWhoAsksAgain) {
    TurnLock turns;
    std::mutex record;
    std::vector<std::string> order;
    const auto note = [&](const char* who) {
        const std::scoped_lock guard(record);
        order.emplace_back(who);
    };

    turns.lock();
    EXPECT_EQ(turns.waiting(), 0);
    std::jthread first([&] {
        const std::scoped_lock lock(turns);
        note("first request");
    });
    AwaitWaiting(turns, 1);
    std::jthread second([&] {
        const std::scoped_lock lock(turns);
        note("second request");
    });
    AwaitWaiting(turns, 2);
    turns.unlock();
    {
        const std::scoped_lock lock(turns);
        note("next step");
    }
    first.join();
    second.join();
    EXPECT_THAT(order, ElementsAre("first request", "second request", "next step"));
    EXPECT_EQ(turns.waiting(), 0);
}

} // namespace
} // namespace marnavo::sandbox
