#pragma once

#include "base/Exposed.h"
#include "base/Seconds.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace marnavo {

// Names one Object for as long as it lives, and never another: a reused slot has a new generation.
struct Handle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool alive() const { return generations[slot] == generation; }
    bool operator==(const Handle&) const = default;

private:
    friend class Object;
    static const std::uint32_t* generations;
};

// Work in progress that an Object can own: a timer, a task, a tween.
class Cancellable {
public:
    virtual ~Cancellable() = default;
    virtual void Cancel() = 0;
};

// Refers to one timer. Dropping or overwriting it leaves the timer running.
class Timer {
public:
    Timer() = default;
    explicit Timer(std::weak_ptr<Cancellable> entry) : entry(std::move(entry)) {}

    bool pending() const { return !entry.expired(); }
    void Cancel();

private:
    std::weak_ptr<Cancellable> entry;
};

// Anything with an identity and a life: what a Ref points to, an Event calls, and timers and tasks belong to.
// Scene nodes and components are Objects; so is any model that subscribes or waits. Main thread only.
class Object : public Exposed {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() override;

    Handle handle() const { return _handle; }
    bool alive() const { return _handle.alive(); }

    // Timers die with the object, so their callbacks may capture `this`. They also run while it is inactive,
    // and never in the frame that set them: a delay of 0 means the next frame.
    Timer After(Seconds delay, std::function<void()> callback);
    Timer Every(Seconds period, std::function<void()> callback);
    Timer Every(Seconds period, Seconds firstDelay, std::function<void()> callback);
    Timer EveryFrame(std::function<void()> callback);
    void CancelTimers();

    // Cancels `work` when this object ends.
    void Own(std::weak_ptr<Cancellable> work);

protected:
    // Empties every Ref, ends every subscription and cancels all owned work. The scene does this before it frees
    // a node or component; another class calls it first in its destructor if its unwinding tasks touch its members.
    void Expire();

private:
    using WorkList = std::vector<std::weak_ptr<Cancellable>>;

    Handle _handle;
    WorkList ownedTimers;
    WorkList ownedWork;
};

} // namespace marnavo
