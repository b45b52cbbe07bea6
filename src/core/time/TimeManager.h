#pragma once

#include "core/QovrelObject.h"
#include "core/events/Events.h"
#include "core/time/Countdown.h"

namespace marnavo {

// The one-second pulse that drives every countdown. It begins once the clock has been synchronised.
class TimeManager : public Component, public Singleton<TimeManager> {
public:
    // Its sender is null.
    Events::TimeChangeHandler SecondPulse;

    // The gems that it costs to skip the remaining time, by the rules script.
    static int CalculateTimeToGem(int totalTime, int remainingTime, bool isConstruction);
    // Seconds from now until the Unix time; negative once it has passed.
    static int GetRemaining(std::int64_t timestamp);

    // One countdown for each caller, which ends with that caller. See Countdown::Start.
    void StartCountdown(Object* caller, int totalTime, Countdown::Handler callback, bool autoStop = true,
                        int offset = 0);
    void StopCountdown(const Object* caller);

protected:
    void OnCreated() override;
    void OnApplicationPause(bool paused) override;

private:
    Task<> StartPulse();
    void FireChangeEvent();
    std::shared_ptr<Countdown> FindCountdown(const Object* caller) const;

    bool initialized = false;
    int previousChangeEventTimestamp = 0;
    std::vector<std::shared_ptr<Countdown>> countdowns;
};

} // namespace marnavo
