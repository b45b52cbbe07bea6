/*
 * Pins down how weak references and event handlers behave when objects are removed or destroyed,
 * even in the middle of a raise. Listener gives each of its handlers a different weight, so a
 * single sum tells which of them ran and how often.
 */
#include "base/Event.h"

#include "base/Singleton.h"
#include "base/Ulvlogger.h"

#include <gmock/gmock.h>

namespace marnavo {
namespace {

struct Listener : Object, Singleton<Listener> {
    void Full(Listener*, int value) { sum += value; }
    void WithoutSender(int value) { sum += 10 * value; }
    void Bare() { sum += 100; }

    int sum = 0;
};

TEST(Ref, StaysEmptyWhenItsSlotIsReused) {
    auto first = std::make_unique<Listener>();
    const Ref<Listener> stale = *first;
    const Ref<Object> asBase = stale;
    const Handle old = first->handle();
    first.reset();

    Listener second;
    // The test means something only if the new object takes over the freed slot; otherwise the old
    // reference would be empty without any reuse.
    ASSERT_EQ(second.handle().slot, old.slot);
    EXPECT_FALSE(stale);
    EXPECT_FALSE(asBase);
    EXPECT_THROW(stale->Bare(), EmptyRefError);
    EXPECT_TRUE(Listener::instance() == &second);
}

TEST(Event, KnowsHandlersByObjectAndMethod) {
    Event<Listener*, int> event;
    Listener a;
    Listener b;
    event.Add(&a, &Listener::Full);
    event.Add(&a, &Listener::Full);
    event.AddIfAbsent(&a, &Listener::Full);
    event.AddIfAbsent(&a, &Listener::WithoutSender);
    event.AddIfAbsent(&b, &Listener::Full);
    event.Add(&b, &Listener::Bare);
    event.Remove(&a, &Listener::Full);
    event.Raise(nullptr, 2);
    // Remove takes away one of the two Full entries of a, and AddIfAbsent had added no third: 2 +
    // 10 * 2 = 22. For b, Full and Bare give 2 + 100 = 102.
    EXPECT_EQ(a.sum, 22);
    EXPECT_EQ(b.sum, 102);
}

TEST(Event, SurvivesHandlersThatRemoveAndDestroyDuringTheRaise) {
    auto event = std::make_unique<Event<>>();
    auto first = std::make_unique<Listener>();
    auto second = std::make_unique<Listener>();
    Listener removed;
    Listener added;
    event->Add(first.get(), [&] {
        event->Remove(&removed, &Listener::Bare);
        event->Add(&added, &Listener::Bare);
        // With its owner gone, this handler is not called again by the inner raise, which would
        // otherwise recurse.
        first.reset();
        second.reset();
        event->Raise();
        event.reset();
    });
    event->Add(second.get(), &Listener::Bare);
    event->Add(&removed, &Listener::Bare);

    event->Raise();
    EXPECT_EQ(removed.sum, 100) << "only the outer raise still lists it";
    EXPECT_EQ(added.sum, 100) << "only the inner raise lists it";
}

TEST(Event, GuardedRaiseLogsAFailureAndGoesOn) {
    const LogRecorder log;
    Event<> event;
    Listener listener;
    event.Add(&listener, [] { throw std::runtime_error("broken"); });
    event.Add(&listener, &Listener::Bare);
    EXPECT_THROW(event.Raise(), std::runtime_error);
    EXPECT_EQ(listener.sum, 0);
    event.RaiseGuarded();
    EXPECT_EQ(listener.sum, 100);
    EXPECT_EQ(log.messages().size(), 1u);
}

} // namespace
} // namespace marnavo
