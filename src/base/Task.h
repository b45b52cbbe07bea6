#pragma once

#include "base/Object.h"
#include "base/TaskState.h"

#include <concepts>
#include <coroutine>
#include <type_traits>

namespace marnavo {

// The result of a coroutine, or of a TaskSource. Main thread only.
//
// A coroutine starts at once and runs to its first real wait; awaiting a finished task does not suspend. A coroutine
// that is a method of an Object (or whose first parameter is an Object&) is cancelled with that object: its locals
// are destroyed where it waits, and whoever awaits it gets TaskCancelled. Dropping a Task lets it run on, and a
// failure that nobody awaited is logged. Take parameters by value, and never make a capturing lambda a coroutine.
template <class T = void>
class Task {
public:
    class Promise;
    using promise_type = Promise;

    // A task that has already finished, with a default value.
    Task() : state(std::make_shared<TaskStateOf<T>>()) {
        state->value.emplace();
        state->Finish();
    }
    explicit Task(std::shared_ptr<TaskStateOf<T>> state) : state(std::move(state)) {}

    bool done() const { return state->done(); }
    bool succeeded() const { return state->succeeded(); }
    void Cancel() { std::shared_ptr(state)->Cancel(); }

    // The value of a finished task; throws what the task threw. A value that can't be copied is taken out.
    T result() const {
        state->RethrowFailure();
        if constexpr (std::is_void_v<T>)
            return;
        else if constexpr (std::is_copy_constructible_v<T>)
            return *state->value;
        else
            return std::move(*state->value);
    }

    bool await_ready() const { return done(); }
    T await_resume() const { return result(); }
    template <class AwaiterPromise>
    void await_suspend(std::coroutine_handle<AwaiterPromise> awaiter) const {
        state->Suspend(awaiter.promise().state);
    }

private:
    std::shared_ptr<TaskStateOf<T>> state;
};

namespace detail {

template <class T>
struct PromiseResult {
    std::shared_ptr<TaskStateOf<T>> state = std::make_shared<TaskStateOf<T>>();

    template <class Value = T>
    void return_value(Value&& value) {
        state->value.emplace(std::forward<Value>(value));
    }
};

template <>
struct PromiseResult<void> {
    std::shared_ptr<TaskStateOf<void>> state = std::make_shared<TaskStateOf<void>>();

    void return_void() {}
};

} // namespace detail

template <class T>
class Task<T>::Promise : public detail::PromiseResult<T> {
public:
    Promise() = default;

    template <class First, class... Rest>
    explicit Promise(First& first, Rest&...) {
        if constexpr (std::is_convertible_v<First*, const Object*>)
            const_cast<std::remove_const_t<First>&>(first).Own(this->state);
    }

    Task get_return_object() {
        this->state->Begin(std::coroutine_handle<Promise>::from_promise(*this));
        return Task(this->state);
    }

    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() { this->state->Fail(std::current_exception()); }

    auto final_suspend() noexcept {
        struct Finisher : std::suspend_always {
            void await_suspend(std::coroutine_handle<Promise> self) const noexcept { self.promise().state->Finish(); }
        };
        return Finisher{};
    }
};

// Makes a task out of a callback. Its awaiters go on inside SetResult. Copies share the task, the first outcome
// counts, and the task is cancelled when the last copy goes without one.
template <class T = void>
class TaskSource {
public:
    Task<T> task() const { return Task<T>(keeper->state); }
    bool done() const { return keeper->state->done(); }

    template <class... Value>
    void SetResult(Value&&... value) const {
        if (done())
            return;
        keeper->state->value.emplace(std::forward<Value>(value)...);
        keeper->state->Finish();
    }

    void SetException(std::exception_ptr failure) const {
        if (done())
            return;
        keeper->state->Fail(std::move(failure));
        keeper->state->Finish();
    }

    template <std::derived_from<std::exception> Error>
    void SetException(const Error& failure) const {
        SetException(std::make_exception_ptr(failure));
    }

private:
    struct Keeper {
        std::shared_ptr<TaskStateOf<T>> state = std::make_shared<TaskStateOf<T>>();
        ~Keeper() { state->Cancel(); }
    };

    std::shared_ptr<Keeper> keeper = std::make_shared<Keeper>();
};

// Ends in the first frame after this one in which `delay` has passed.
Task<> Delay(Seconds delay);
Task<> NextFrame();

} // namespace marnavo
