/*
 * Keeps the handlers of an event in one shared list that is copied on write. A raise walks the
 * list it found, while changes go through Edit, which copies the list first if a raise still holds
 * it. Handlers whose receiver has died are skipped at once but leave the list later.
 */
#include "base/Event.h"

#include "base/Ulvlogger.h"

#include <algorithm>

namespace marnavo {

int EventBase::count() const {
    return handlers ? static_cast<int>(std::ranges::count_if(*handlers, &Handler::alive)) : 0;
}

void EventBase::RemoveAll(const Object* receiver) {
    std::erase_if(Edit(), [&](const Handler& handler) { return handler.identity.receiver == receiver->handle(); });
}

void EventBase::Append(Identity identity, Call call) {
    auto& list = Edit();
    // Dead handlers are swept out just before the list would have to grow.
    if (list.size() == list.capacity())
        std::erase_if(list, [](const Handler& handler) { return !handler.alive(); });
    // Copies of the list share the call, so the state inside a mutable lambda carries on across
    // them.
    list.push_back({identity, std::make_shared<Call>(std::move(call))});
}

void EventBase::RemoveLast(const Identity& identity) {
    // Asked first, so that a removal without a match copies nothing.
    if (!Has(identity))
        return;
    auto& list = Edit();
    // base() points one past the match, hence the step back.
    list.erase(std::ranges::find(list.rbegin(), list.rend(), identity, &Handler::identity).base() - 1);
}

bool EventBase::Has(const Identity& identity) const {
    return handlers && std::ranges::find(*handlers, identity, &Handler::identity) != handlers->end();
}

void EventBase::Dispatch(void* arguments, bool guarded) const {
    // From here on `this` is not touched: a handler may destroy the event's owner.
    const auto snapshot = handlers;
    if (!snapshot)
        return;
    for (const Handler& handler : *snapshot) {
        // Asked right before the call, since an earlier handler may have destroyed this receiver.
        if (!handler.alive())
            continue;
        if (guarded)
            Guarded([&] { (*handler.call)(arguments); });
        else
            (*handler.call)(arguments);
    }
}

std::vector<EventBase::Handler>& EventBase::Edit() {
    if (!handlers)
        handlers = std::make_shared<std::vector<Handler>>();
    else if (handlers.use_count() > 1)
        handlers = std::make_shared<std::vector<Handler>>(*handlers);
    return *handlers;
}

} // namespace marnavo
