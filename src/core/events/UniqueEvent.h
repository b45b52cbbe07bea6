#pragma once

#include "base/Event.h"

namespace marnavo {

// An event that ignores a method which is already subscribed.
template <class... Args>
class UniqueEvent : public Event<Args...> {
public:
    template <class Receiver, class Handler>
    void Add(Receiver* receiver, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>)
            this->AddIfAbsent(receiver, handler);
        else
            Event<Args...>::Add(receiver, std::move(handler));
    }
};

} // namespace marnavo
