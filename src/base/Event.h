#pragma once

#include "base/Object.h"

#include <array>
#include <cstring>
#include <tuple>
#include <type_traits>

namespace marnavo {

// The part of Event that does not depend on its arguments.
class EventBase {
public:
    EventBase() = default;
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;

    // The number of handlers whose receiver still lives.
    int count() const;
    bool empty() const { return count() == 0; }

    void RemoveAll(const Object* receiver);
    void Clear() { handlers.reset(); }

protected:
    struct Identity {
        Handle receiver;
        std::array<char, 2 * sizeof(void*)> method{};

        bool operator==(const Identity&) const = default;
    };
    using Call = std::function<void(void* arguments)>;

    template <class Callable>
    static Identity Identify(const Object* receiver, const Callable& callable) {
        Identity identity{receiver ? receiver->handle() : Handle{}};
        if constexpr (std::is_member_function_pointer_v<Callable> || std::is_pointer_v<Callable>)
            std::memcpy(identity.method.data(), &callable, sizeof callable);
        return identity;
    }

    void Append(Identity identity, Call call);
    void RemoveLast(const Identity& identity);
    bool Has(const Identity& identity) const;
    void Dispatch(void* arguments, bool guarded) const;

private:
    struct Handler {
        Identity identity;
        std::shared_ptr<Call> call;

        bool alive() const { return identity.receiver == Handle{} || identity.receiver.alive(); }
    };

    std::vector<Handler>& Edit();

    // Shared with the raises under way, and copied before it is changed during one.
    std::shared_ptr<std::vector<Handler>> handlers;
};

// A list of handlers, called in the order in which they were added.
//
//     building.StateChanged.Add(this, &Balloon::Building_StateChanged);
//     button.Clicked.Add(this, [this] { Close(); });
//
// A subscription ends with its receiver. A handler takes all the arguments, all but the first (the sender), or none,
// and may be a coroutine method. Each raise works on the list as it stood, so handlers may change it or raise again.
template <class... Args>
class Event : public EventBase {
public:
    // `handler` is a method of the receiver, or a lambda that lives as long as the receiver does.
    template <class Receiver, class Handler>
    void Add(Receiver* receiver, Handler handler) {
        Identity identity = Identify(receiver, handler);
        if constexpr (std::is_member_function_pointer_v<Handler>)
            Append(identity, [receiver, handler](void* arguments) { Unpack(arguments, handler, receiver); });
        else
            Append(identity, [handler](void* arguments) mutable { Unpack(arguments, handler); });
    }

    template <class Receiver, class Method>
        requires std::is_member_function_pointer_v<Method>
    void AddIfAbsent(Receiver* receiver, Method method) {
        if (!Contains(receiver, method))
            Add(receiver, method);
    }

    // Takes out one subscription of the method.
    template <class Method>
        requires std::is_member_function_pointer_v<Method>
    void Remove(const Object* receiver, Method method) {
        RemoveLast(Identify(receiver, method));
    }

    template <class Method>
        requires std::is_member_function_pointer_v<Method>
    bool Contains(const Object* receiver, Method method) const {
        return Has(Identify(receiver, method));
    }

    // A static function has no receiver, and stays until it is removed.
    template <class Result, class... Parameters>
    void AddIfAbsent(Result (*function)(Parameters...)) {
        if (!Has(Identify(nullptr, function)))
            Add(static_cast<Object*>(nullptr), function);
    }

    template <class Result, class... Parameters>
    void Remove(Result (*function)(Parameters...)) {
        RemoveLast(Identify(nullptr, function));
    }

    // A handler's exception ends the raise and reaches the caller.
    void Raise(Args... args) const {
        std::tuple<Args&...> arguments(args...);
        Dispatch(&arguments, false);
    }

    // A handler's exception is logged, and the other handlers still run.
    void RaiseGuarded(Args... args) const {
        std::tuple<Args&...> arguments(args...);
        Dispatch(&arguments, true);
    }

private:
    template <class Handler, class... Bound>
    static void Unpack(void* arguments, Handler& handler, Bound... receiver) {
        std::apply([&](Args&... args) { Deliver<Handler, Bound...>(handler, receiver..., args...); },
                   *static_cast<std::tuple<Args&...>*>(arguments));
    }

    template <class Handler, class... Bound>
    static void Deliver(Handler& handler, std::type_identity_t<Bound>... receiver, Args&... args) {
        if constexpr (std::is_invocable_v<Handler&, Bound..., Args&...>)
            std::invoke(handler, receiver..., args...);
        else if constexpr (std::is_invocable_v<Handler&, Bound...>)
            std::invoke(handler, receiver...);
        else
            [&](auto&, auto&... rest) { std::invoke(handler, receiver..., rest...); }(args...);
    }
};

} // namespace marnavo
