/*
 * Keeps timers in a map ordered by due time and then by serial, and posted calls in a queue, both
 * in one shared agenda. Add turns a delay into an absolute due time, RunTimers fires what is due
 * at a single reading of the clock, and RunPosted empties the queue. Tick runs posted calls on
 * both sides of the timers, so that what a timer posts still runs in the same frame.
 */
#include "base/Scheduler.h"

#include "base/Clock.h"
#include "base/Loom.h"
#include "base/TaskState.h"
#include "base/Ulvlogger.h"

#include <deque>
#include <map>

namespace marnavo {
namespace {

using std::chrono::nanoseconds;

struct TimerEntry;

// Timers that fall due together run in the order in which they were set.
using DueKey = std::pair<nanoseconds, std::uint64_t>;

struct Agenda {
    std::map<DueKey, std::shared_ptr<TimerEntry>> timers;
    std::deque<std::function<void()>> posted;
    std::uint64_t lastSerial = 0;
    std::uint64_t frame = 0;
};

Agenda& agenda() {
    [[clang::no_destroy]] static Agenda instance;
    return instance;
}

struct TimerEntry final : Cancellable {
    DueKey key;
    std::uint64_t frameSet = 0;
    std::optional<nanoseconds> period;
    std::function<void()> callback;

    // The serial makes the key unique, so cancelling a one-shot timer that has fired erases
    // nothing.
    void Cancel() override { agenda().timers.erase(key); }
};

// Whole microseconds, so that 0.1f and 0.1 are the same delay.
nanoseconds ToTicks(Seconds span) {
    // A hundred years is about 3.2e18 ns, within the 9.2e18 that 64 bits hold. A negative or NaN
    // span becomes 0.
    constexpr Seconds longest = 100 * 365 * 24h;
    return std::chrono::round<std::chrono::microseconds>(span > 0s ? std::min(span, longest) : 0s);
}

void Enter(const std::shared_ptr<TimerEntry>& entry, nanoseconds due) {
    entry->key = {due, ++agenda().lastSerial};
    // RunTimers skips timers set in the current frame, so a callback that sets a zero delay can't
    // keep its loop going.
    entry->frameSet = agenda().frame;
    agenda().timers.emplace(entry->key, entry);
}

void Fire(std::shared_ptr<TimerEntry> entry, nanoseconds now) {
    agenda().timers.erase(entry->key);
    if (entry->period) {
        const nanoseconds next = entry->key.first + *entry->period;
        // Due at 10 s with a 2 s period, a run at 11 s sets 12 s, but a run at 15 s sets 17 s.
        // Entering before the callback lets Cancel inside it find the new key.
        Enter(entry, next > now ? next : now + *entry->period);
        Guarded(entry->callback);
        return;
    }
    // A one-shot timer is no longer pending inside its own callback.
    const auto callback = std::move(entry->callback);
    // This can destroy the entry, which is why the callback was moved out first.
    entry.reset();
    Guarded(callback);
}

} // namespace

std::weak_ptr<Cancellable> Scheduler::Add(Seconds delay, std::optional<Seconds> period,
                                          std::function<void()> callback) {
    const auto entry = std::make_shared<TimerEntry>();
    entry->callback = std::move(callback);
    if (period)
        entry->period = ToTicks(*period);
    Enter(entry, Clock::Ticks() + ToTicks(delay));
    return entry;
}

void Scheduler::Post(std::function<void()> call) {
    agenda().posted.push_back(std::move(call));
}

void Scheduler::BeginFrame() {
    ++agenda().frame;
    Loom::Drain();
}

void Scheduler::RunPosted() {
    auto& posted = agenda().posted;
    while (!posted.empty()) {
        // Taken off the queue before it runs, so that a nested RunPosted can't run it twice.
        const auto call = std::move(posted.front());
        posted.pop_front();
        Guarded(call);
    }
}

void Scheduler::RunTimers() {
    const nanoseconds now = Clock::Ticks();
    auto& timers = agenda().timers;
    for (auto next = timers.begin(); next != timers.end() && next->first.first <= now;) {
        const DueKey key = next->first;
        if (next->second->frameSet != agenda().frame)
            Fire(next->second, now);
        // The callback may have erased any timer, so the walk goes on from the copied key, not the
        // old iterator.
        next = timers.upper_bound(key);
    }
}

void Scheduler::Tick() {
    BeginFrame();
    RunPosted();
    RunTimers();
    RunPosted();
}

void Scheduler::Reset() {
    // Cancelling comes first because it can post the awaiters' resumption, which the loop below
    // then drops.
    TaskState::CancelAll();
    Loom::Discard();
    // Dropping a callback can release a lock or abandon a task, which posts again.
    while (!agenda().timers.empty() || !agenda().posted.empty()) {
        // The exchange puts an empty container in place before the old contents die, so
        // destructors that post or cancel find a whole one.
        std::exchange(agenda().timers, {});
        std::exchange(agenda().posted, {});
    }
}

} // namespace marnavo
