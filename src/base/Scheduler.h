#pragma once

#include "base/Object.h"

#include <optional>

namespace marnavo {

// The main thread's agenda: timers on the monotonic clock, and calls put off until the stack has unwound.
// The World drives it; game code reaches it through Object's timers and Delay.
class Scheduler {
public:
    static std::weak_ptr<Cancellable> Add(Seconds delay, std::optional<Seconds> period, std::function<void()> callback);

    // Runs `call` later in this frame, or at the start of the next if none is under way.
    static void Post(std::function<void()> call);

    // Also runs the calls that other threads have handed to the Loom.
    static void BeginFrame();
    // Runs posted calls until none is left.
    static void RunPosted();
    // A repeating timer that has missed several periods runs once.
    static void RunTimers();
    // All three, for code that runs without a World.
    static void Tick();

    // Cancels every task and timer and drops every posted call, so that the next game in this process starts clean.
    static void Reset();
};

} // namespace marnavo
