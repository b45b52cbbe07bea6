/*
 * Gives every Object a slot and a generation in a shared table, and ends what it owns when it
 * expires. A Handle is alive while its generation equals the table's, so raising that number in
 * Expire kills all copies at once without tracking them. Timers and other work are held weakly, so
 * finished entries simply lapse and are swept out later.
 */
#include "base/Object.h"

#include "base/Scheduler.h"

#include <utility>

namespace marnavo {
namespace {

// Slot 0 is never handed out and never matches, so that a default Handle is dead.
constexpr std::uint32_t noObject = 1;

struct Slots {
    std::vector<std::uint32_t> generations{noObject};
    std::vector<std::uint32_t> free;
};

// Never destroyed: static objects may end after it would have.
Slots& slots() {
    [[clang::no_destroy]] static Slots all;
    return all;
}

void Remember(std::vector<std::weak_ptr<Cancellable>>& list, std::weak_ptr<Cancellable> work) {
    // Sweeping only when the list is full keeps adding cheap and lets the vector grow only if too
    // few entries have lapsed.
    if (list.size() == list.capacity())
        std::erase_if(list, [](const auto& earlier) { return earlier.expired(); });
    list.push_back(std::move(work));
}

// Newest first, as a stack unwinds: a task ends before the one that awaits it.
void CancelAll(std::vector<std::weak_ptr<Cancellable>>& list) {
    while (!list.empty()) {
        const auto work = list.back().lock();
        // Removed before the call, because Cancel may run code that adds to this same list or
        // cancels it again.
        list.pop_back();
        if (work)
            work->Cancel();
    }
}

} // namespace

// Until the first Object is made this points at slot 0 alone. Constant initialization lets static
// objects test default Handles before other initializers have run.
constinit const std::uint32_t* Handle::generations = &noObject;

void Timer::Cancel() {
    if (const auto running = std::exchange(entry, {}).lock())
        running->Cancel();
}

Object::Object() {
    auto& [generations, free] = slots();
    if (free.empty()) {
        free.push_back(static_cast<std::uint32_t>(generations.size()));
        generations.push_back(1);
        // push_back may have moved the array, and Handles read it through this pointer.
        Handle::generations = generations.data();
    }
    _handle.slot = free.back();
    _handle.generation = generations[_handle.slot];
    free.pop_back();
}

Object::~Object() {
    Expire();
}

Timer Object::After(Seconds delay, std::function<void()> callback) {
    // Callbacks may capture the object, so a dead one gets no timer, and the returned Timer is not
    // pending.
    if (!alive())
        return {};
    const auto entry = Scheduler::Add(delay, std::nullopt, std::move(callback));
    Remember(ownedTimers, entry);
    return Timer(entry);
}

Timer Object::Every(Seconds period, std::function<void()> callback) {
    return Every(period, period, std::move(callback));
}

Timer Object::Every(Seconds period, Seconds firstDelay, std::function<void()> callback) {
    if (!alive())
        return {};
    const auto entry = Scheduler::Add(firstDelay, period, std::move(callback));
    Remember(ownedTimers, entry);
    return Timer(entry);
}

Timer Object::EveryFrame(std::function<void()> callback) {
    return Every(0s, std::move(callback));
}

void Object::CancelTimers() {
    CancelAll(ownedTimers);
}

void Object::Own(std::weak_ptr<Cancellable> work) {
    Remember(ownedWork, std::move(work));
    // Work that arrives during or after Expire is cancelled at once, as no later call would do it.
    if (!alive())
        CancelAll(ownedWork);
}

void Object::Expire() {
    // Makes a second call harmless, so the destructor may follow an earlier Expire.
    if (!alive())
        return;
    // The object must be dead before anything is cancelled: code that runs while work unwinds then
    // sees alive() as false and cannot set new timers. A slot handed out with generation 1 moves
    // to 2, which its next user receives.
    ++slots().generations[_handle.slot];
    slots().free.push_back(_handle.slot);
    CancelAll(ownedTimers);
    CancelAll(ownedWork);
}

} // namespace marnavo
