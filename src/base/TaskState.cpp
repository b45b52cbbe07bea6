#include "base/TaskState.h"

#include "base/Scheduler.h"
#include "base/Ulvlogger.h"

#include <map>
#include <utility>

namespace marnavo {
namespace {

// The coroutines that have a frame, oldest first.
std::map<std::uint64_t, TaskState*>& coroutines() {
    [[clang::no_destroy]] static std::map<std::uint64_t, TaskState*> all;
    return all;
}

} // namespace

TaskState::~TaskState() {
    if (failure && !failureSeen)
        Guarded([this] { std::rethrow_exception(failure); });
}

void TaskState::CancelAll() {
    std::vector<std::shared_ptr<TaskState>> waiting;
    for (const auto& [serial, state] : coroutines())
        waiting.push_back(state->shared_from_this());
    for (; !waiting.empty(); waiting.pop_back())
        waiting.back()->Cancel();
}

void TaskState::RethrowFailure() {
    if (!finished)
        throw std::logic_error("The task has not finished");
    failureSeen = true;
    if (failure)
        std::rethrow_exception(failure);
}

void TaskState::Begin(std::coroutine_handle<> coroutine) {
    static std::uint64_t lastSerial = 0;
    frame = coroutine;
    running = true;
    serial = ++lastSerial;
    coroutines().emplace(serial, this);
    // The task of an owner that has already ended was cancelled before it had a frame: it ends at its first wait.
    cancelRequested = std::exchange(finished, false);
    failure = nullptr;
}

void TaskState::Finish() {
    const auto self = shared_from_this();
    DestroyFrame();
    finished = true;
    for (const auto& entry : std::exchange(awaiters, {}))
        if (const auto awaiter = entry.lock())
            awaiter->Resume();
}

void TaskState::Cancel() {
    if (finished)
        return;
    // A frame that is on the stack can't be destroyed: it ends at its next wait.
    if (running) {
        cancelRequested = true;
        return;
    }
    const auto self = shared_from_this();
    finished = true;
    failure = std::make_exception_ptr(TaskCancelled{});
    DestroyFrame();
    // Cancelling happens in destructors, which is no place to run the awaiters' code.
    if (!awaiters.empty())
        Scheduler::Post([self] { self->Finish(); });
}

void TaskState::Suspend(std::shared_ptr<TaskState> awaiter) {
    awaiter->running = false;
    if (awaiter->cancelRequested)
        awaiter->Cancel();
    else
        awaiters.push_back(awaiter);
}

void TaskState::Resume() {
    if (!frame)
        return;
    running = true;
    frame.resume();
}

void TaskState::DestroyFrame() {
    running = false;
    if (!frame)
        return;
    coroutines().erase(serial);
    std::exchange(frame, {}).destroy();
}

} // namespace marnavo
