#pragma once

#include "base/Object.h"

#include <coroutine>
#include <exception>
#include <optional>
#include <variant>

namespace marnavo {

// Thrown at whoever awaits a cancelled task. It is no std::exception, so that it passes through error handling and
// quietly ends the awaiting coroutine too.
struct TaskCancelled {};

// What a Task, its coroutine and its awaiters share. Game code uses Task and TaskSource instead.
class TaskState : public Cancellable, public std::enable_shared_from_this<TaskState> {
public:
    ~TaskState() override;

    // Cancels every coroutine that is still waiting, owned or not.
    static void CancelAll();

    bool done() const { return finished; }
    bool succeeded() const { return finished && !failure; }
    void RethrowFailure();

    void Begin(std::coroutine_handle<> coroutine);
    void Fail(std::exception_ptr error) { failure = std::move(error); }
    void Finish();
    void Cancel() override;

    // Parks `awaiter` until this task has finished.
    void Suspend(std::shared_ptr<TaskState> awaiter);

private:
    void Resume();
    void DestroyFrame();

    std::coroutine_handle<> frame;
    std::uint64_t serial = 0;
    std::vector<std::weak_ptr<TaskState>> awaiters;
    std::exception_ptr failure;
    bool finished = false;
    bool running = false;
    bool cancelRequested = false;
    bool failureSeen = false;
};

template <class T>
struct TaskStateOf : TaskState {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

} // namespace marnavo
