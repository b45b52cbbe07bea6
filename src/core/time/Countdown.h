#pragma once

#include "base/Ref.h"

namespace marnavo {

// Counts whole seconds of the server-corrected clock on the one-second pulse, for as long as it exists.
class Countdown : public Object {
public:
    using Handler = std::function<void(int remaining, int elapsed, int total)>;

    Countdown() = default;
    // Falls silent as soon as `owner` has ended, which for a component is before its members are destroyed.
    explicit Countdown(Object* owner) : owner(owner) {}

    bool orphaned() const { return !owner; }
    bool BelongsTo(const Object* object) const { return owner == object; }

    // Calls back at once and then every second, also for the step that stops it. A second start replaces the first.
    // `offset` counts as already elapsed.
    void Start(int totalTime, Handler callback, bool autoStop = true, int offset = 0);
    void Stop();

    bool started() const { return running; }
    int elapsed() const;
    int remaining() const;

private:
    void Check();

    Ref<Object> owner = this;
    Handler countdownCallback;
    int counterTotalTime = 0;
    int startSecond = 0;
    int headStart = 0;
    bool stopsAtZero = false;
    bool running = false;
};

} // namespace marnavo
