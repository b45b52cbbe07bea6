/*
 * Exercises coroutine tasks, locks, timers and calls between threads, mostly under a clock that
 * the tests move by hand. Worker owns many of the coroutines, which write to a shared trace whose
 * order is then compared. Run advances the clock and ticks the Scheduler in turn, so hours of
 * delay cost no real time. Several tests end an owner while its tasks still wait and expect them
 * to stop quietly and give back their slots.
 */
#include "base/AwaitTimeout.h"
#include "base/Loom.h"
#include "base/Scheduler.h"
#include "base/SemaphoreQueue.h"
#include "base/SteppedDelayProvider.h"
#include "base/Ulvlogger.h"

#include <gmock/gmock.h>

#include <thread>

namespace marnavo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Trace = std::vector<std::string>;

struct Worker : Object {
    explicit Worker(Trace& trace) : trace(trace) {}

    // The slot is a local of the coroutine, so it is held through the delay and given back when
    // the coroutine ends, also when its owner's end cuts it short.
    Task<> Hold(SemaphoreQueue* lock, std::string name, Seconds time) {
        const auto slot = co_await lock->WaitAsync();
        trace.push_back(name);
        co_await Delay(time);
    }

    Task<int> Answer(Seconds time) {
        co_await Delay(time);
        co_return 42;
    }

    // Results and exceptions both land in the trace. If the awaited task is cancelled, neither
    // happens, which is how the tests tell a cancellation from a failure.
    Task<> Await(Task<int> other) {
        try {
            trace.push_back(std::to_string(co_await other));
        } catch (const std::exception& error) {
            trace.push_back(error.what());
        }
    }

    Task<> EndOwnLife(SemaphoreQueue* lock) {
        const auto slot = co_await lock->WaitAsync();
        co_await NextFrame();
        // Ends the owner while its own coroutine is running. The code goes on to the next co_await
        // and stops there, so the last line is not reached.
        Expire();
        trace.push_back("still on the stack");
        co_await NextFrame();
        trace.push_back("after the end");
    }

    Trace& trace;
};

// A free function, so no owner's end can cancel it.
Task<int> Fail(Seconds delay) {
    co_await Delay(delay);
    throw std::runtime_error("broken");
}

class TaskTest : public testing::Test {
protected:
    // Runs before the members are destroyed, so the Scheduler lets go of its work while the clock,
    // the trace and the lock still exist.
    ~TaskTest() override { Scheduler::Reset(); }

    // Time passes in steps of 10 ms with a tick after each, so Run(20ms) makes two ticks.
    void Run(Seconds time) {
        for (int step = 0; step < RoundToInt(time / 10ms); ++step) {
            clock.Advance(10ms);
            Scheduler::Tick();
        }
    }

    ManualClock clock;
    LogRecorder log;
    Trace trace;
    SemaphoreQueue lock{1, 1};
    // Declared last and therefore destroyed first, before the trace and the lock that its tasks
    // use.
    Worker worker{trace};
};

TEST_F(TaskTest, FailuresReachTheAwaiterOrElseTheLog) {
    worker.Await(Fail(10ms));
    Run(20ms);
    EXPECT_THAT(trace, ElementsAre("broken"));
    EXPECT_THAT(log.messages(), IsEmpty());

    // Nobody awaits this task, so its failure has only the log to go to.
    Fail(10ms);
    Run(20ms);
    EXPECT_THAT(log.messages(Ulvlogger::LogLevel::Error), ElementsAre(HasSubstr("broken")));
}

TEST_F(TaskTest, DestroyingTheOwnerQuietlyEndsItsTaskAndThoseAwaitingIt) {
    auto doomed = std::make_unique<Worker>(trace);
    const Task<> waiting = worker.Await(doomed->Answer(1s));
    doomed.reset();
    Run(2s);
    EXPECT_TRUE(waiting.done());
    EXPECT_FALSE(waiting.succeeded());
    EXPECT_THAT(trace, IsEmpty());
    EXPECT_THAT(log.messages(), IsEmpty());
}

TEST_F(TaskTest, LockIsFairAndOutlivesCancelledHoldersAndWaiters) {
    auto holder = std::make_unique<Worker>(trace);
    auto waiter = std::make_unique<Worker>(trace);
    holder->Hold(&lock, "A", 1h);
    waiter->Hold(&lock, "B", 1h);
    worker.Hold(&lock, "C", 50ms);
    worker.Hold(&lock, "D", 50ms);
    EXPECT_THAT(trace, ElementsAre("A")) << "a free slot must not suspend";

    // A's end frees the slot, and B is gone as well, which makes C the next in line. C is resumed
    // only by a later tick, and E has to queue behind D although no one is running yet.
    holder.reset();
    waiter.reset();
    worker.Hold(&lock, "E", 50ms);
    EXPECT_THAT(trace, ElementsAre("A")) << "the next waiter is posted, and nobody overtakes it";
    Run(1s);
    EXPECT_THAT(trace, ElementsAre("A", "C", "D", "E"));
    EXPECT_EQ(lock.freeSlots(), 1);
}

TEST_F(TaskTest, OwnerEndedWhileItsTaskIsOnTheStackStopsItAtTheNextWait) {
    worker.EndOwnLife(&lock);
    Run(1s);
    EXPECT_THAT(trace, ElementsAre("still on the stack"));
    EXPECT_EQ(lock.freeSlots(), 1);

    const Task<int> late = worker.Answer(10ms);
    EXPECT_TRUE(late.done());
    EXPECT_FALSE(late.succeeded());
}

TEST_F(TaskTest, AbandonedSourceCancelsItsTask) {
    // The source is a temporary that dies at the end of this statement without having set a
    // result.
    const Task<> waiting = worker.Await(TaskSource<int>().task());
    Scheduler::Tick();
    EXPECT_TRUE(waiting.done());
    EXPECT_FALSE(waiting.succeeded());
}

TEST_F(TaskTest, TimersRunInOrderAndDieWithTheirOwner) {
    // Due at 50 ms, but its owner is destroyed at 30 ms, so it must not run.
    auto doomed = std::make_unique<Worker>(trace);
    doomed->After(50ms, [&] { trace.push_back("doomed"); });
    worker.After(30ms, [&] { doomed.reset(); });
    worker.After(20ms, [&] { trace.push_back("cancelled"); }).Cancel();
    Timer repeating;
    repeating = worker.Every(100ms, [&] {
        trace.push_back("tick");
        // The timer cancels itself from within its own callback: two frames and two ticks make
        // four entries, and the rest of the second adds no more.
        if (trace.size() == 4)
            repeating.Cancel();
    });
    worker.After(0s, [&] {
        trace.push_back("first frame");
        worker.After(0s, [&] { trace.push_back("second frame"); });
    });

    // The clock has not moved, so only the timer without delay is due; the one that it starts
    // waits for the next tick.
    Scheduler::Tick();
    EXPECT_THAT(trace, ElementsAre("first frame"));
    Run(1s);
    EXPECT_THAT(trace, ElementsAre("first frame", "second frame", "tick", "tick"));
}

TEST_F(TaskTest, TimeoutYieldsTheFirstOutcome) {
    const auto quick = AwaitTimeout::WithTimeout(worker.Answer(10ms), 1s);
    const auto slow = AwaitTimeout::WithTimeout(worker.Answer(1h), 100ms, -1);
    const auto failed = AwaitTimeout::WithTimeout(Fail(10ms), 1s);
    // The timeout at 100 ms comes first and yields the default, 0. The failure at 150 ms is then
    // dropped without a log entry.
    const auto failedLate = AwaitTimeout::WithTimeout(Fail(150ms), 100ms);
    EXPECT_EQ(AwaitTimeout::WithTimeout(Task<>(), 0s).succeeded(), true);
    Run(200ms);
    EXPECT_EQ(quick.result(), 42);
    EXPECT_EQ(slow.result(), -1);
    EXPECT_THROW(failed.result(), std::runtime_error);
    EXPECT_EQ(failedLate.result(), 0);
    EXPECT_THAT(log.messages(), IsEmpty());
}

TEST_F(TaskTest, RetryDelaysGrowToTheCeilingAndStartOverAfterQuiet) {
    SteppedDelayProvider steps;
    steps.initialDelay = 5s;
    steps.delayMultiplier = 3;
    steps.maxDelay = 20s;
    // 5 s times 3 is 15 s, and times 3 again would be 45 s, which the ceiling cuts to 20 s.
    for (const Seconds expected : {5s, 15s, 20s, 20s})
        EXPECT_EQ(steps.GetRetryDelay(), expected);
    clock.Advance(31s);
    EXPECT_EQ(steps.GetRetryDelay(), 5s);

    int calls = 0;
    InvokeWithSteppedDelayRetry retry;
    const Task<> done = retry.DoAsync([&] { return ++calls == 3; });
    // With the default delays the third call falls due at 1500 ms: 149 ticks bring two calls, and
    // the next one brings the third.
    Run(1490ms);
    EXPECT_EQ(calls, 2);
    Run(10ms);
    EXPECT_TRUE(done.succeeded());
}

TEST_F(TaskTest, CallsFromAnotherThreadRunInOrderDespiteFailures) {
    std::atomic<bool> answered = false;
    std::thread other([&] {
        Loom::DispatchToMainThread([] { throw std::runtime_error("posted"); });
        Loom::DispatchToMainThread([&] { trace.push_back("second"); });
        EXPECT_EQ(Loom::DispatchToMainThreadReturn([] { return Any(Loom::CheckIfMainThread()); }), Any(true));
        answered = true;
    });
    // The other thread waits for its answer, which only a tick here can produce. Joining before
    // that would leave both threads waiting for each other.
    while (!answered)
        Scheduler::Tick();
    other.join();
    EXPECT_THAT(trace, ElementsAre("second"));
    EXPECT_THAT(log.messages(Ulvlogger::LogLevel::Warn), ElementsAre(HasSubstr("posted")));
}

TEST_F(TaskTest, PoolWorkRunsAsideAtOnceAndHandsItsResultsBack) {
    // Each call waits for the other, so they pass only if both run at the same time, away from the main thread.
    std::atomic<int> started = 0;
    for (const char* name : {"first", "second"}) {
        Loom::RunInPool([&, name] {
            ++started;
            // The deadline turns a pool that runs one call at a time into a failure reading
            // "alone" instead of a hang.
            const auto deadline = std::chrono::steady_clock::now() + 10s;
            while (started < 2 && std::chrono::steady_clock::now() < deadline)
                std::this_thread::yield();
            const std::string seen = Loom::CheckIfMainThread() ? "on main" : started < 2 ? "alone" : name;
            // The trace is changed on the main thread alone, so it needs no lock.
            Loom::DispatchToMainThread([&, seen] { trace.push_back(seen); });
        });
    }
    Loom::RunInPool([] { throw std::runtime_error("broken in the pool"); });
    while (trace.size() < 2 || log.messages(Ulvlogger::LogLevel::Warn).empty())
        Scheduler::Tick();
    EXPECT_THAT(trace, testing::UnorderedElementsAre("first", "second"));
    EXPECT_THAT(log.messages(Ulvlogger::LogLevel::Warn), ElementsAre(HasSubstr("broken in the pool")));
}

} // namespace
} // namespace marnavo
