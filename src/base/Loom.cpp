/*
 * Lets other threads run calls on the main thread, and sends slow work to a small pool. Dispatch
 * queues an action, and Drain later takes the whole queue, runs each call and wakes whoever waits
 * for it. Drain runs the calls on the thread it is called from, so it belongs on the main thread.
 * One mutex guards the queue, the active flag and the outcome of each action.
 */
#include "base/Loom.h"

#include "base/ThreadPool.h"
#include "base/Ulvlogger.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace marnavo {
namespace {

// Owned jointly by the queue and the waiting thread, since either may let go first. `result` and
// `executed` are touched under the dispatcher's mutex once the action is queued.
struct Action {
    std::function<Any()> call;
    bool safeMode = true;
    Any result;
    bool executed = false;
};

struct Dispatcher {
    std::mutex mutex;
    // One condition serves all waiting threads, so each wake-up notifies all and each checks its
    // own action.
    std::condition_variable changed;
    std::vector<std::shared_ptr<Action>> pending;
    bool applicationActive = true;
};

Dispatcher& dispatcher() {
    [[clang::no_destroy]] static Dispatcher instance;
    return instance;
}

// Threads for slow work that touches no game object, such as decoding pictures. Leaves a core to the main thread, and
// does not crowd a small machine.
ThreadPool& pool() {
    // Gives one to four threads: 8 cores are clamped to 5, less 1 is 4. An unknown count, reported
    // as 0, gives one.
    static ThreadPool instance(std::clamp<std::size_t>(std::thread::hardware_concurrency(), 2, 5) - 1);
    return instance;
}

// Static initialisation runs on the thread that enters main().
const std::thread::id mainThread = std::this_thread::get_id();

Any Dispatch(std::function<Any()> call, bool wait, bool safeMode) {
    // Queued from the main thread, a waiting call would block the very thread that should drain
    // it. Run directly, its exceptions reach the caller instead of the log.
    if (Loom::CheckIfMainThread())
        return call();
    const auto action = std::make_shared<Action>(Action{std::move(call), safeMode});
    std::unique_lock lock(dispatcher().mutex);
    dispatcher().pending.push_back(action);
    if (!wait)
        return {};
    // While the application is inactive nobody waits: the result is then empty, and the action
    // stays queued and may still run later.
    dispatcher().changed.wait(lock, [&] { return action->executed || !dispatcher().applicationActive; });
    return action->result;
}

std::vector<std::shared_ptr<Action>> TakePending() {
    const std::scoped_lock lock(dispatcher().mutex);
    // The lock is held only for the swap, so calls run without it, and actions queued meanwhile
    // are left for the next round.
    return std::exchange(dispatcher().pending, {});
}

void Complete(Action& action, Any result) {
    // Releases what the call captured before the waiter wakes, and outside the lock, as
    // destructors may run here.
    action.call = nullptr;
    const std::scoped_lock lock(dispatcher().mutex);
    action.result = std::move(result);
    action.executed = true;
    dispatcher().changed.notify_all();
}

Any Execute(const Action& action) {
    try {
        return action.call();
    } catch (const std::exception& error) {
        Ulvlogger::Log(action.safeMode ? Ulvlogger::LogLevel::Warn : Ulvlogger::LogLevel::Fatal, Describe(error));
        // A failed call still gives an empty result, so that Complete runs and the waiter is
        // released.
        return {};
    }
}

} // namespace

bool Loom::CheckIfMainThread() {
    return std::this_thread::get_id() == mainThread;
}

void Loom::DispatchToMainThread(std::function<void()> dispatchCall, bool waitForExecution, bool safeMode) {
    auto call = [dispatchCall = std::move(dispatchCall)] {
        dispatchCall();
        return Any();
    };
    Dispatch(std::move(call), waitForExecution, safeMode);
}

Any Loom::DispatchToMainThreadReturn(std::function<Any()> dispatchCall, bool safeMode) {
    return Dispatch(std::move(dispatchCall), true, safeMode);
}

void Loom::RunInPool(std::function<void()> work) {
    pool().Post(std::move(work));
}

void Loom::SetApplicationActive(bool active) {
    const std::scoped_lock lock(dispatcher().mutex);
    dispatcher().applicationActive = active;
    // Wakes the waiting threads to look at the flag again; without this they would sleep through
    // the application's going inactive.
    dispatcher().changed.notify_all();
}

void Loom::Drain() {
    for (const auto& action : TakePending())
        Complete(*action, Execute(*action));
}

void Loom::Discard() {
    // The calls are dropped without being run, yet still completed, so that waiting threads go on
    // with an empty result.
    for (const auto& action : TakePending())
        Complete(*action, {});
}

} // namespace marnavo
